#include "engine/base/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine::numtext {

namespace {

// The scientific text of `value` with `decimals` digits after the point, split into
// its digits and its decimal exponent.
void Scientific(double value, int decimals, std::string& digits, int& exponent) {
    std::vector<char> buf(static_cast<size_t>(decimals) + 32);
    std::snprintf(buf.data(), buf.size(), "%.*e", decimals, value);
    digits.clear();
    const char* p = buf.data();
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

void StripTrailingZeros(Decimal& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

}  // namespace

void Round(Decimal& n, int pos) {
    const int size = static_cast<int>(n.digits.size());
    if (pos >= size)
        return;
    if (pos < 0) {
        n.digits.clear();
    } else {
        const bool up = n.digits[static_cast<size_t>(pos)] >= '5';
        n.digits.resize(static_cast<size_t>(pos));
        if (up) {
            int i = pos;
            while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '9') --i;
            n.digits.resize(static_cast<size_t>(i));
            if (i > 0) {
                ++n.digits[static_cast<size_t>(i - 1)];
            } else {
                n.digits = "1";
                ++n.scale;
            }
        }
    }
    StripTrailingZeros(n);
}

Decimal FromDouble(double value, int precision) {
    Decimal n;
    n.negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0.0) {
        n.negative = false;
        return n;
    }
    // Twenty guard digits decide the rounding, unless they read exactly "5000...": then
    // the value may sit on the midpoint, and the full expansion (a double has at most
    // 767 significant digits) settles it.
    constexpr int kGuard = 20;
    std::string digits;
    int exponent = 0;
    Scientific(value, precision + kGuard - 1, digits, exponent);
    const std::string guard = digits.substr(static_cast<size_t>(precision));
    if (guard == "5" + std::string(kGuard - 1, '0'))
        Scientific(value, 780, digits, exponent);
    n.digits = digits;
    n.scale = exponent + 1;
    Round(n, precision);
    return n;
}

Decimal FromUInt(uint64_t value) {
    Decimal n;
    n.digits = std::to_string(value);
    if (value == 0)
        n.digits.clear();
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
    return n;
}

Decimal FromInt(int64_t value) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    Decimal n = FromUInt(magnitude);
    n.negative = value < 0;
    return n;
}

}  // namespace engine::numtext
