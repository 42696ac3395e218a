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
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::optional<uint64_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0)
        return std::nullopt;
    return static_cast<uint64_t>(value);
}
