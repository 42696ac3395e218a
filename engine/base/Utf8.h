#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Small UTF-8 helpers: checking, decoding, encoding and trimming texts.
namespace engine::Utf8 {

// Decodes the well-formed sequence that starts at text[i] into `codePoint` and
// returns its length; 0 when it is ill-formed (see FindInvalid).
std::size_t Decode(std::string_view text, std::size_t i, char32_t& codePoint);

// Index of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and values above U+10FFFF are ill-formed), or
// std::string_view::npos when the whole text is valid.
std::size_t FindInvalid(std::string_view text);

// Appends the UTF-8 form of `codePoint`; U+FFFD for a surrogate or a value
// above U+10FFFF.
void Append(std::string& out, char32_t codePoint);

// White space as the text runtime counts it: ASCII 9-13 and space, U+0085,
// U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine::Utf8
