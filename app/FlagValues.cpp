/*
 * Turns the text of a flag into a checked value, or into none when any part of it does not fit.
 * The window size builds on the whole-number parser, so it inherits its digits-only rule.
 */
#include "app/FlagValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end pointer catches leftovers such as the "s" of "5s", and isfinite refuses "inf" and
    // "nan", which strtod accepts.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::optional<uint64_t> ParseSeed(const std::string& text) {
    // Checked beforehand because strtoull would accept spaces and signs and turn "-1" into a huge
    // number.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0)
        return std::nullopt;
    return static_cast<uint64_t>(value);
}

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    auto side = [](const std::string& digits) -> std::optional<int> {
        const auto value = ParseSeed(digits);
        if (!value || *value < 64 || *value > 16384)
            return std::nullopt;
        return static_cast<int>(*value);
    };
    // The split is at the first x, so "800x600x2" fails on the height "600x2".
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return std::make_pair(*width, *height);
}
