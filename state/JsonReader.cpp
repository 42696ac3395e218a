/*
 * A pull parser for JSON: the caller asks for the value it expects, and the reader either consumes
 * exactly that or throws a FormatError with the byte offset and the member path. One position
 * moves forward through the text, while a stack of frames records the open objects and arrays.
 * Beginning a container pushes a frame, and the NextMember or NextElement call that meets the
 * closing bracket pops it. Between two such calls the caller must read or skip exactly one value.
 * End is called last to reject trailing text.
 */
#include "state/JsonReader.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "engine/base/Hex.h"
#include "engine/base/Utf8.h"

namespace savejson {

namespace {

// Also bounds the recursion of Skip, since each nested level must push a frame first.
constexpr std::size_t kMaxDepth = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Gives, for example: byte 7, after member "a": expected ',' or '}'. At the top level the path is
// empty and the member part is left out.
FormatError::FormatError(std::size_t offset, std::string member, const std::string& problem, bool afterMember)
    : std::runtime_error("byte " + std::to_string(offset) +
                         (member.empty()
                              ? std::string()
                              : (afterMember ? ", after member \"" : ", member \"") + member + "\"") +
                         ": " + problem),
      offset_(offset),
      member_(std::move(member)) {}

Reader::Reader(std::string_view text) : text_(text) {
    // A UTF-8 byte order mark is passed over, but its three bytes still count in reported offsets.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
    frames_.reserve(16);
}

void Reader::Fail(const std::string& problem) const {
    FailAt(pos_, problem);
}

// While a further key is being read the frame still holds the previous member's name, so the
// message says "after member". In {"a":1 x the fault is at byte 7, after member "a".
void Reader::FailAt(std::size_t offset, const std::string& problem) const {
    throw FormatError(offset, Path(), problem,
                      !frames_.empty() && frames_.back().inKey && !frames_.back().first);
}

// Joins the open frames into a path such as items[2].name. A container whose first member or
// element has not been reached adds nothing.
std::string Reader::Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
        if (frame.isArray) {
            if (frame.index >= 0)
                path += "[" + std::to_string(frame.index) + "]";
        } else if (!frame.first) {
            if (!path.empty())
                path += '.';
            path.append(frame.name);
        }
    }
    return path;
}

void Reader::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            break;
        ++pos_;
    }
}

// Skips white space but does not consume the character returned. Running out of text is an error
// here, so callers need no end check of their own.
char Reader::Peek() {
    SkipSpace();
    if (pos_ >= text_.size())
        Fail("the text ends too early");
    return text_[pos_];
}

void Reader::Expect(char c, const char* what) {
    if (Peek() != c)
        Fail(std::string("expected ") + what);
    ++pos_;
}

// The index starts at -1 so that the first NextElement makes it 0.
void Reader::Push(bool isArray) {
    if (frames_.size() >= kMaxDepth)
        Fail("values nested too deeply");
    frames_.push_back(Frame{{}, -1, isArray, true});
}

// Consumes the word only when it returns true. A value that starts with another letter is left
// untouched for the real read.
bool Reader::IsNull() {
    if (Peek() != 'n')
        return false;
    if (text_.substr(pos_, 4) != "null")
        Fail("expected a value");
    pos_ += 4;
    return true;
}

void Reader::BeginObject() {
    Expect('{', "an object");
    Push(false);
}

// Returns the name as written between its quotes, with escapes unresolved; the flag tells the
// caller whether decoding is needed.
std::string_view Reader::RawKey(bool& escaped) {
    Expect('"', "a member name");
    const std::size_t start = pos_;
    while (true) {
        // Jumps from quote to quote. In a\"b" the first quote follows one backslash and is passed
        // over, while in a\\" it follows two and closes the name.
        const void* quote = std::memchr(text_.data() + pos_, '"', text_.size() - pos_);
        if (!quote)
            FailAt(start, "the member name is not closed");
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(quote) - text_.data());
        pos_ = end + 1;
        // A quote after an odd number of backslashes belongs to the name.
        std::size_t slashes = 0;
        while (end - slashes > start && text_[end - slashes - 1] == '\\') ++slashes;
        if (slashes % 2 == 0) {
            escaped = std::memchr(text_.data() + start, '\\', end - start) != nullptr;
            return text_.substr(start, end - start);
        }
    }
}

bool Reader::NextMember(std::string_view& name) {
    Frame& frame = frames_.back();
    const char c = Peek();
    if (c == '}') {
        ++pos_;
        // The frame reference is dead after this, so nothing may use it before the return.
        frames_.pop_back();
        return false;
    }
    // Set before the comma check so that a missing comma is reported as coming after the previous
    // member.
    frame.inKey = true;
    if (!frame.first) {
        if (c != ',')
            Fail("expected ',' or '}'");
        // A comma before the closing brace fails next, because RawKey insists on an opening quote.
        ++pos_;
    }
    const std::size_t keyStart = pos_;
    bool escaped;
    const std::string_view raw = RawKey(escaped);
    if (escaped) {
        const std::size_t after = pos_;
        pos_ = keyStart;
        SkipSpace();
        // An escaped name is decoded into key_, and the returned view points there. The next
        // escaped name or a skipped string overwrites it, so callers must use the name before
        // going on.
        key_.clear();
        ReadStringInto(key_);
        pos_ = after;
        name = key_;
    } else {
        name = raw;
    }
    // From here on errors carry the new member's path, including a missing colon.
    frame.first = false;
    frame.name = raw;
    frame.inKey = false;
    Expect(':', "':' after the member name");
    return true;
}

void Reader::BeginArray() {
    Expect('[', "an array");
    Push(true);
}

bool Reader::NextElement() {
    Frame& frame = frames_.back();
    const char c = Peek();
    if (c == ']') {
        ++pos_;
        frames_.pop_back();
        return false;
    }
    if (!frame.first) {
        if (c != ',')
            Fail("expected ',' or ']'");
        // A trailing comma is not noticed here: the call returns true, and the value read that
        // follows fails on the bracket.
        ++pos_;
    }
    frame.first = false;
    ++frame.index;
    return true;
}

bool Reader::Bool() {
    const char c = Peek();
    if (c == 't' && text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        return true;
    }
    if (c == 'f' && text_.substr(pos_, 5) == "false") {
        pos_ += 5;
        return false;
    }
    Fail("expected true or false");
}

// Finds the extent of a number by the JSON grammar without converting it. A leading zero ends the
// whole part, so 01 yields the token 0 and leaves the 1 to fail in the next call.
std::string_view Reader::NumberToken(bool& integral) {
    SkipSpace();
    const std::size_t start = pos_;
    // Reads past the end give a null character, which matches none of the tests, so the scan needs
    // no bounds checks.
    auto at = [&](std::size_t i) { return i < text_.size() ? text_[i] : '\0'; };
    std::size_t i = pos_;
    if (at(i) == '-')
        ++i;
    if (at(i) == '0') {
        ++i;
    } else if (IsDigit(at(i))) {
        while (IsDigit(at(i))) ++i;
    } else {
        Fail("expected a number");
    }
    integral = true;
    if (at(i) == '.') {
        integral = false;
        ++i;
        if (!IsDigit(at(i)))
            FailAt(i, "expected a digit after the decimal point");
        while (IsDigit(at(i))) ++i;
    }
    if (at(i) == 'e' || at(i) == 'E') {
        integral = false;
        ++i;
        if (at(i) == '+' || at(i) == '-')
            ++i;
        if (!IsDigit(at(i)))
            FailAt(i, "expected a digit in the exponent");
        while (IsDigit(at(i))) ++i;
    }
    pos_ = i;
    return text_.substr(start, i - start);
}

int64_t Reader::Long() {
    bool integral;
    // Kept because pos_ is past the token by the time an error is found, and the message should
    // point at its first character.
    const std::size_t start = (SkipSpace(), pos_);
    const std::string_view token = NumberToken(integral);
    // The spelling decides, not the value: 2.0 and 1e3 are both refused.
    if (!integral)
        FailAt(start, "expected a whole number");
    int64_t value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc())
        FailAt(start, "the number is out of range");
    return value;
}

int32_t Reader::Int() {
    const std::size_t start = (SkipSpace(), pos_);
    const int64_t value = Long();
    // 2147483648 passes the 64-bit read and is refused here instead of wrapping to a negative
    // number.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        FailAt(start, "the number is out of range for a 32-bit integer");
    }
    return static_cast<int32_t>(value);
}

float Reader::Float() {
    bool integral;
    const std::size_t start = (SkipSpace(), pos_);
    const std::string_view token = NumberToken(integral);
    float value = 0;
    // Parsed straight to float, which avoids rounding twice by way of double; 1e39 is out of
    // range.
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc())
        FailAt(start, "the number is out of range for a float");
    return value;
}

double Reader::Double() {
    bool integral;
    const std::size_t start = (SkipSpace(), pos_);
    const std::string_view token = NumberToken(integral);
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc())
        FailAt(start, "the number is out of range for a double");
    return value;
}

std::string Reader::String() {
    std::string out;
    ReadStringInto(out);
    return out;
}

// Appends to the output without clearing it, so callers that reuse a buffer clear it first.
void Reader::ReadStringInto(std::string& out) {
    Expect('"', "a string");
    const std::size_t size = text_.size();
    while (true) {
        // Plain ASCII is copied in whole runs; only quotes, backslashes, control characters and
        // multi-byte sequences stop the run.
        std::size_t run = pos_;
        while (run < size) {
            const unsigned char c = static_cast<unsigned char>(text_[run]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
            ++run;
        }
        out.append(text_.data() + pos_, run - pos_);
        pos_ = run;
        if (pos_ >= size)
            Fail("the string is not closed");
        const unsigned char c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return;
        }
        if (c < 0x20)
            Fail("control character inside a string");
        if (c >= 0x80) {
            // The lead byte fixes the sequence length and the smallest code point allowed for that
            // length.
            std::size_t length;
            uint32_t min;
            if (c >= 0xC2 && c <= 0xDF) {
                length = 2, min = 0x80;
            } else if (c >= 0xE0 && c <= 0xEF) {
                length = 3, min = 0x800;
            } else if (c >= 0xF0 && c <= 0xF4) {
                length = 4, min = 0x10000;
            } else {
                Fail("invalid UTF-8 byte inside a string");
            }
            if (pos_ + length > size)
                Fail("invalid UTF-8 sequence inside a string");
            // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
            // 4. E2 82 AC gives 2, then 0x82, then 0x20AC.
            uint32_t code = c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(text_[pos_ + k]);
                if ((next & 0xC0) != 0x80)
                    Fail("invalid UTF-8 sequence inside a string");
                code = (code << 6) | (next & 0x3F);
            }
            // Refuses overlong forms such as E0 80 80, which decodes to 0 though three bytes start
            // at 0x800, as well as surrogates and codes above 0x10FFFF.
            if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                Fail("invalid UTF-8 sequence inside a string");
            }
            out.append(text_.data() + pos_, length);
            pos_ += length;
            continue;
        }
        // Escape sequence.
        if (pos_ + 1 >= size)
            Fail("the string is not closed");
        const char e = text_[pos_ + 1];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto hex4 = [&](std::size_t at) {
                    if (at + 4 > size)
                        FailAt(at, "expected four hex digits after \\u");
                    uint32_t v = 0;
                    for (std::size_t k = 0; k < 4; ++k) {
                        const int h = engine::HexDigitValue(text_[at + k]);
                        if (h < 0)
                            FailAt(at, "expected four hex digits after \\u");
                        v = (v << 4) | static_cast<uint32_t>(h);
                    }
                    return v;
                };
                uint32_t code = hex4(pos_ + 2);
                // The length of a backslash, the u and four digits; a surrogate pair takes twice
                // that.
                std::size_t consumed = 6;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    // hex4 has already shown that six characters are present, so this substr
                    // cannot start beyond the end.
                    if (text_.substr(pos_ + 6, 2) != "\\u")
                        Fail("unpaired surrogate in \\u escape");
                    const uint32_t low = hex4(pos_ + 8);
                    if (low < 0xDC00 || low > 0xDFFF)
                        Fail("unpaired surrogate in \\u escape");
                    // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    consumed = 12;
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    Fail("unpaired surrogate in \\u escape");
                }
                engine::Utf8::Append(out, code);
                pos_ += consumed;
                // Bypasses the two-character step below, which serves the short escapes.
                continue;
            }
            default:
                Fail("unknown escape sequence");
        }
        pos_ += 2;
    }
}

// Goes through the ordinary readers, so a malformed value is an error even when its member is
// unknown.
void Reader::Skip() {
    const char c = Peek();
    if (c == '{') {
        BeginObject();
        std::string_view name;
        while (NextMember(name)) Skip();
    } else if (c == '[') {
        BeginArray();
        while (NextElement()) Skip();
    } else if (c == '"') {
        // The text is decoded only to check it; key_ serves as scratch space.
        key_.clear();
        ReadStringInto(key_);
    } else if (c == 't' || c == 'f') {
        Bool();
    } else if (c == 'n') {
        IsNull();
    } else {
        // Whatever is left must be a number. It is not converted, so its size does not matter
        // here.
        bool integral;
        NumberToken(integral);
    }
}

void Reader::End() {
    // Peek would throw at the end of the text, which is the expected place to be here.
    SkipSpace();
    if (pos_ != text_.size())
        Fail("unexpected text after the end of the document");
}

}  // namespace savejson
