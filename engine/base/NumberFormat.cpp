/*
 * Turns numbers into text under .NET format strings. TryFormatValue answers texts, bools, NaN and
 * infinities directly, then decides between a standard letter format and a custom pattern. Finite
 * numbers become a Decimal, a digit string with a scale, so later rounding works on decimal digits
 * and not on binary fractions. The layout helpers take that Decimal by value, because those that
 * round it change their own copy, and they read the sign only after rounding.
 */
#include <cctype>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/NumberText.h"

namespace engine {

namespace {

using numtext::Decimal;

// Digit at position `index` of the number, '0' outside its digits.
char DigitAt(const Decimal& n, int index) {
    // Decimal stores no zeros at either end, so they are supplied here. 0.05 is digits "5" with
    // scale -1: its first decimal is index -1, giving '0', and its second is index 0, giving '5'.
    if (index < 0 || index >= static_cast<int>(n.digits.size()))
        return '0';
    return n.digits[static_cast<size_t>(index)];
}

std::string IntegerPart(const Decimal& n, bool group) {
    std::string out;
    // `scale` is the count of digits before the point, so 1200, held as "12" with scale 4, reads
    // two zeros past the end. A scale of zero or less adds nothing and becomes "0".
    for (int i = 0; i < n.scale; ++i) out += DigitAt(n, i);
    if (out.empty())
        out = "0";
    if (group) {
        // Working from the right keeps the remaining positions valid: "1234567" gets a comma at 4,
        // then at 1, giving "1,234,567".
        for (int pos = static_cast<int>(out.size()) - 3; pos > 0; pos -= 3)
            out.insert(static_cast<size_t>(pos), ",");
    }
    return out;
}

std::string Fraction(const Decimal& n, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += DigitAt(n, n.scale + k);
    return out;
}

std::string Sign(const Decimal& n) {
    return n.negative ? "-" : "";
}

std::string Exponent(int exponent, char letter, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(1, letter) + (exponent < 0 ? "-" : "+") + digits;
}

std::string Fixed(Decimal n, int decimals, bool group) {
    // Round counts from the first digit, hence the added scale: 1.005 is "1005" with scale 1, so
    // two decimals keep 3 digits and give 1.01. A value that rounds to zero loses its sign, so
    // -0.001 prints as "0.00".
    numtext::Round(n, n.scale + decimals);
    std::string out = Sign(n) + IntegerPart(n, group);
    if (decimals > 0)
        out += "." + Fraction(n, decimals);
    return out;
}

std::string General(Decimal n, int precision, char letter) {
    numtext::Round(n, precision);
    if (n.digits.empty())
        return "0";
    // Read after rounding, which can raise the scale: 999.9 at precision 3 becomes "1" with scale
    // 4 and prints as "1E+03".
    int point = n.scale;
    // Plain notation reaches down to 0.0001 (scale -3); 0.00001 has scale -4 and prints as
    // "1E-05".
    const bool scientific = point > precision || point < -3;
    if (scientific)
        point = 1;
    std::string out = Sign(n);
    const int size = static_cast<int>(n.digits.size());
    int i = 0;
    if (point > 0) {
        for (; i < point; ++i) out += DigitAt(n, i);
    } else {
        out += '0';
    }
    // A whole number has no digits left here and gets no point. Below 1, a negative `point` first
    // counts out the zeros that follow the point.
    if (i < size || point < 0) {
        out += '.';
        for (; point < 0; ++point) out += '0';
        for (; i < size; ++i) out += n.digits[static_cast<size_t>(i)];
    }
    if (scientific)
        out += Exponent(n.scale - 1, letter, 2);
    return out;
}

std::string Scientific(Decimal n, int decimals, char letter) {
    // One digit more than `decimals`, for the digit before the point: 1234.5 with 2 decimals keeps
    // "123" and prints as "1.23E+003".
    numtext::Round(n, decimals + 1);
    // Zero has scale 0, which would otherwise give an exponent of -1.
    const int exponent = n.digits.empty() ? 0 : n.scale - 1;
    std::string out = Sign(n) + DigitAt(n, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
    }
    return out + Exponent(exponent, letter, 3);
}

// A custom pattern of digit placeholders: literal text may stand before and after them.
struct Pattern {
    std::string prefix, suffix;
    int intPlaces = 0;
    // Least number of integer digits, counted from the leftmost '0' placeholder: "#0#" gives 2.
    int minInt = 0;
    int fracPlaces = 0;
    // Decimals kept even when zero, counted up to the last '0' placeholder: ".0#0#" gives 3.
    int minFrac = 0;
    bool group = false;
    int shift = 0;  // powers of ten: +2 per '%', -3 per scaling comma
};

std::optional<Pattern> ParsePattern(std::string_view f, std::string* error) {
    Pattern p;
    enum { Before, Integer, Fractional, After } part = Before;
    // A comma's meaning depends on what follows: another integer placeholder makes it grouping,
    // while a point, a second comma or the end of the pattern makes it divide by 1000.
    bool pendingComma = false;
    int firstZero = -1;
    auto literal = [&](std::string_view text) {
        if (part == Before) {
            p.prefix += text;
            return true;
        }
        // Once the number has begun, literal text ends it, and a later placeholder is refused.
        part = After;
        p.suffix += text;
        return true;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '0' || c == '#') {
            if (part == After) {
                if (error)
                    *error = "text between the digit placeholders of '" + std::string(f) + "'";
                return std::nullopt;
            }
            if (part == Before)
                part = Integer;
            if (part == Integer) {
                if (pendingComma)
                    p.group = true;
                pendingComma = false;
                if (c == '0' && firstZero < 0)
                    firstZero = p.intPlaces;
                ++p.intPlaces;
            } else {
                ++p.fracPlaces;
                if (c == '0')
                    p.minFrac = p.fracPlaces;
            }
        } else if (c == '.' && (part == Before || part == Integer)) {
            p.shift -= pendingComma ? 3 : 0;
            pendingComma = false;
            part = Fractional;
        } else if (c == ',' && part == Integer) {
            if (pendingComma)
                p.shift -= 3;
            pendingComma = true;
        } else if (c == '%') {
            p.shift += 2;
            literal("%");
        } else if (c == '\\') {
            if (++i == f.size()) {
                if (error)
                    *error = "the format '" + std::string(f) + "' ends in a backslash";
                return std::nullopt;
            }
            literal(f.substr(i, 1));
        } else if (c == '\'' || c == '"') {
            const size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) {
                if (error)
                    *error = "unclosed quote in the format '" + std::string(f) + "'";
                return std::nullopt;
            }
            literal(f.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == ';' || c == 'E' || c == 'e') {
            if (error)
                *error = "sections and exponents are not supported in the format '" + std::string(f) + "'";
            return std::nullopt;
        } else {
            if (part == Integer && pendingComma)
                p.shift -= 3;
            pendingComma = false;
            literal(f.substr(i, 1));
        }
    }
    // A comma that ends the pattern scales: "0," shows 12345 as "12", and "0,," divides by a
    // million.
    if (pendingComma)
        p.shift -= 3;
    p.minInt = firstZero < 0 ? 0 : p.intPlaces - firstZero;
    return p;
}

std::string Custom(Decimal n, const Pattern& p) {
    // Zero must keep scale 0, or "0%" would print it as "00%". For other values the shift moves
    // the point: 0.256 under "0%" goes from scale 0 to 2 and gives "26%".
    if (!n.digits.empty())
        n.scale += p.shift;
    numtext::Round(n, n.scale + p.fracPlaces);
    std::string whole;
    // Unlike IntegerPart, this leaves a value below 1 empty, so "#.##" shows 0.5 as ".5"; only '0'
    // placeholders force digits.
    for (int i = 0; i < n.scale; ++i) whole += DigitAt(n, i);
    while (static_cast<int>(whole.size()) < p.minInt) whole.insert(whole.begin(), '0');
    if (p.group) {
        for (int pos = static_cast<int>(whole.size()) - 3; pos > 0; pos -= 3) {
            whole.insert(static_cast<size_t>(pos), ",");
        }
    }
    std::string fraction = Fraction(n, p.fracPlaces);
    while (static_cast<int>(fraction.size()) > p.minFrac && fraction.back() == '0') fraction.pop_back();
    std::string out = Sign(n) + p.prefix + whole;
    // The point goes when no decimals remain: "0.##" shows 2 as "2".
    if (!fraction.empty())
        out += "." + fraction;
    return out + p.suffix;
}

bool IsInteger(const FormatArg& v) {
    return v.kind() == FormatArg::Kind::Int || v.kind() == FormatArg::Kind::UInt;
}

Decimal ToDecimal(const FormatArg& v, int precision) {
    switch (v.kind()) {
        case FormatArg::Kind::Int:
            return numtext::FromInt(v.AsInt());
        case FormatArg::Kind::UInt:
            return numtext::FromUInt(v.AsUInt());
        default:
            return numtext::FromDouble(v.AsDouble(), precision);
    }
}

}  // namespace

std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format,
                                          std::string* error) {
    switch (value.kind()) {
        case FormatArg::Kind::Text:
            return value.AsText();
        case FormatArg::Kind::Bool:
            return std::string(value.AsBool() ? "True" : "False");
        default:
            break;
    }
    const bool isFloat = value.kind() == FormatArg::Kind::Float;
    // Settled before any conversion, since FromDouble takes finite values only.
    if (!IsInteger(value)) {
        const double d = value.AsDouble();
        if (std::isnan(d))
            return std::string("NaN");
        if (std::isinf(d))
            return std::string(d < 0 ? "-Infinity" : "Infinity");
    }
    if (format.empty())
        format = "G";

    // A letter with at most two digits is a standard format; longer ones go to the pattern parser.
    // The limit also keeps std::stoi below within range.
    const bool standard = std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3 &&
                          format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) {
        auto pattern = ParsePattern(format, error);
        if (!pattern)
            return std::nullopt;
        return Custom(ToDecimal(value, isFloat ? 7 : 15), *pattern);
    }
    const char letter = format[0];
    const bool hasPrecision = format.size() > 1;
    const int precision = hasPrecision ? std::stoi(std::string(format.substr(1))) : -1;
    // Significant digits taken from a float or double before the format rounds again.
    const int floatDigits = isFloat ? 7 : 15;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': {
            if (!IsInteger(value))
                break;
            const Decimal n = ToDecimal(value, 0);
            // The padding leaves the sign out of the count: -7 under "D3" gives "-007".
            std::string digits = IntegerPart(n, false);
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return Sign(n) + digits;
        }
        case 'F':
            return Fixed(ToDecimal(value, floatDigits), hasPrecision ? precision : 2, false);
        case 'N':
            return Fixed(ToDecimal(value, floatDigits), hasPrecision ? precision : 2, true);
        case 'E': {
            const int decimals = hasPrecision ? precision : 6;
            // A request beyond the default 7 or 15 digits takes 9 or 17 instead, enough to
            // identify the exact float or double.
            const int digits = decimals + 1 > floatDigits ? (isFloat ? 9 : 17) : floatDigits;
            return Scientific(ToDecimal(value, digits), decimals, letter);
        }
        case 'G': {
            const char expLetter = letter == 'G' ? 'E' : 'e';
            if (IsInteger(value)) {
                // An integer's "G" shows every digit unless a precision is given.
                return General(ToDecimal(value, 0), precision > 0 ? precision : 1000, expLetter);
            }
            const int shown = precision > 0 ? precision : floatDigits;
            // "G17" therefore shows the double 0.1 as 0.10000000000000001, where "G" shows 0.1.
            const int digits = shown > floatDigits ? (isFloat ? 9 : 17) : floatDigits;
            return General(ToDecimal(value, digits), shown, expLetter);
        }
        default:
            break;
    }
    // Reached by an unknown letter, or by "D" with a float or double.
    if (error) {
        *error = "the format '" + std::string(format) + "' does not apply to " +
                 (IsInteger(value) ? "an integer" : "a floating-point number");
    }
    return std::nullopt;
}

}  // namespace engine
