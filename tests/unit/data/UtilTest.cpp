/*
 * Pins how Util turns optional text into numbers, booleans and unescaped text. The number and
 * boolean conversions report no error: missing, malformed or out-of-range text gives 0 or false,
 * which is why good and bad inputs share one case table. Unescaping keeps missing text missing,
 * and for an incomplete hex or control escape it drops the backslash and keeps the rest.
 */
#include "data/Util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(UtilIntegers, ParseDecimalTextsAndGiveZeroOtherwise) {
    // The whole text must be one number once the white space around it is dropped, so "12abc"
    // gives 0 and not 12. Overflow also gives 0, with no wrapping or clamping: 2147483647 is kept,
    // 2147483648 is not.
    const struct {
        CellView text;
        int32_t expected;
    } cases[] = {
        {"42", 42},
        {"  -17\t", -17},
        {"+8", 8},
        {"\n 7 \r\n", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"", 0},
        {"   ", 0},
        {std::nullopt, 0},
        {"-", 0},
        {"+", 0},
        {"+-3", 0},
        {"--3", 0},
        {"3.0", 0},
        {"1e3", 0},
        {"12abc", 0},
        {"0x10", 0},
        {"1 2", 0},
        {"\xE3\x80\x80"
         "5",
         0},  // ideographic space is not allowed around integers
        {"007", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::ToInt(c.text), c.expected) << (c.text ? std::string(*c.text) : "<none>");
    }
}

TEST(UtilIntegers, ShortAndLongUseTheirOwnRange) {
    EXPECT_EQ(Util::ToShort("32767"), 32767);
    EXPECT_EQ(Util::ToShort("-32768"), -32768);
    // Narrowing a parsed int to 16 bits would give -32768 here; the range check has to use the
    // short's own limits.
    EXPECT_EQ(Util::ToShort("32768"), 0);
    EXPECT_EQ(Util::ToShort(" -12 "), -12);
    EXPECT_EQ(Util::ToLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Util::ToLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Util::ToLong("9223372036854775808"), 0);
    // Too large for 32 bits, so a parse that went through int would fail here.
    EXPECT_EQ(Util::ToLong("5000000000"), 5000000000LL);
    EXPECT_EQ(Util::ToLong(std::nullopt), 0);
}

TEST(UtilReals, ParseDecimalRealsWithPointAndExponent) {
    // Digits may be missing on one side of the point but not on both, and an exponent needs
    // digits. Words such as inf and nan and hexadecimal reals, which strtod would accept, give 0.
    const struct {
        CellView text;
        double expected;
    } cases[] = {
        {"1.5", 1.5}, {" -0.25 ", -0.25}, {"+3", 3},    {"2e3", 2000},     {"2.5E-2", 0.025}, {".5", 0.5},
        {"5.", 5},    {"1e+2", 100},      {"", 0},      {std::nullopt, 0}, {"1,5", 0},        {"inf", 0},
        {"nan", 0},   {"Infinity", 0},    {"0x1p3", 0}, {".", 0},          {"e5", 0},         {"1e", 0},
        {"1.2.3", 0}, {"- 1", 0},         {"1e400", 0},
    };
    for (const auto& c : cases) {
        const std::string shown = c.text ? std::string(*c.text) : "<none>";
        EXPECT_DOUBLE_EQ(Util::ToDouble(c.text), c.expected) << shown;
        EXPECT_FLOAT_EQ(Util::ToFloat(c.text), static_cast<float>(c.expected)) << shown;
    }
    EXPECT_EQ(Util::ToFloat("1e39"), 0.0f);  // beyond float, within double
    EXPECT_DOUBLE_EQ(Util::ToDouble("1e39"), 1e39);
}

TEST(UtilBool, OnlyLowerCaseYesIsTrue) {
    EXPECT_TRUE(Util::ToBool("yes"));
    // No trimming here, unlike the number conversions: " yes" is false while " 7 " would be 7.
    for (CellView text : {CellView("Yes"), CellView("YES"), CellView("true"), CellView("1"), CellView(" yes"),
                          CellView("yes "), CellView(""), CellView(std::nullopt)}) {
        EXPECT_FALSE(Util::ToBool(text)) << (text ? std::string(*text) : "<none>");
    }
}

TEST(UtilUnescape, EveryEscapeRule) {
    // Numeric escapes name code points, which come out as UTF-8: octal 377 is U+00FF, bytes C3 BF.
    // Octal stops after three digits, so \1014 is A and then a 4. D83D with DE80 joins to U+1F680,
    // while a high surrogate alone becomes U+FFFD.
    const struct {
        const char* text;
        // A std::string, because the result of \0 is one zero byte, which a plain C string could
        // not show.
        std::string expected;
    } cases[] = {
        // the named control characters
        {R"(a\nb)", "a\nb"},
        {R"(\r\t\a\b\f\v\e)", std::string("\r\t\a\b\f\v\x1b")},
        // up to three octal digits
        {R"(\101)", "A"},
        {R"(\0)", std::string(1, '\0')},
        {R"(\12x)", "\nx"},
        {R"(\1014)", "A4"},
        {R"(\8)", "8"},
        {R"(\377)", "\xC3\xBF"},  // U+00FF
        // \x and two hex digits
        {R"(\x41\x7a)", "Az"},
        {R"(\xe9)", "\xC3\xA9"},
        {R"(\x4)", "x4"},
        {R"(\xg1)", "xg1"},
        // \u and four hex digits, surrogate pairs joined
        {R"(\u4e2d\u6587)", "中文"},
        {R"(\uD83D\uDE80)", "\xF0\x9F\x9A\x80"},
        {R"(\uD83D!)", "\xEF\xBF\xBD!"},
        {R"(\u12)", "u12"},
        // \c and a letter
        {R"(\cA\cz)", "\x01\x1a"},
        {R"(\c1)", "c1"},
        // any other character stands for itself
        {R"(\\)", "\\"},
        {R"(\.\*\[\{\"\ )", ".*[{\" "},
        {"\\中", "中"},
        {R"(\q)", "q"},
        // a backslash at the very end stays
        {R"(end\)", "end\\"},
        {"plain 文本", "plain 文本"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::ToUnescape(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(Util::ToUnescape(std::nullopt), std::nullopt);
}

}  // namespace
