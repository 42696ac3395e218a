#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Values of command-line flags; none when the text is not exactly such a value.

// A finite number of seconds, zero or more.
std::optional<double> ParseSeconds(const std::string& text);
// A whole number written with digits only.
std::optional<uint64_t> ParseSeed(const std::string& text);
// A window size "WIDTHxHEIGHT" in pixels, each 64 to 16384.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);
