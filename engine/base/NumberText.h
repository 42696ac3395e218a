#pragma once
#include <cstdint>
#include <string>

namespace engine::numtext {

// A decimal number as 0.d1d2d3... x 10^scale: `digits` has no leading or trailing
// zeros; an empty `digits` is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// |value| rounded half away from zero to `precision` significant digits (finite values only).
Decimal FromDouble(double value, int precision);
Decimal FromInt(int64_t value);
Decimal FromUInt(uint64_t value);

// Keeps the first `pos` digits (counted from the first digit, so it may be below 1),
// rounding half away from zero; a result of zero loses its sign.
void Round(Decimal& number, int pos);

}  // namespace engine::numtext
