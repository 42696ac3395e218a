#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::FormatArg;

namespace {

struct ValueCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

void CheckAll(const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
        std::string error;
        auto text = engine::TryFormatValue(c.value, c.format, &error);
        ASSERT_TRUE(text) << "format '" << c.format << "': " << error;
        EXPECT_EQ(*text, c.expected) << "format '" << c.format << "'";
    }
}

}  // namespace

TEST(NumberFormat, GeneralTextOfFloatHasSevenSignificantDigits) {
    CheckAll({
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {100.0f, "", "100"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "1.677722E+07"},
        {123456.7f, "", "123456.7"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1.5e-10f, "G", "1.5E-10"},
        {-2.5f, "", "-2.5"},
        {-0.0f, "", "0"},
        {3.4028235e38f, "", "3.402823E+38"},
        // Exact midpoints in the eighth digit round away from zero.
        {1234567.5f, "", "1234568"},
        {1234568.5f, "", "1234569"},
        {-1234568.5f, "", "-1234569"},
    });
}

TEST(NumberFormat, GeneralTextOfDoubleHasFifteenSignificantDigits) {
    CheckAll({
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1e-5, "", "1E-05"},
        {2.0 / 3.0, "G", "0.666666666666667"},
        {12345.678, "G4", "1.235E+04"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "N2", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    });
}

TEST(NumberFormat, FixedAndGroupedRoundAwayFromZero) {
    CheckAll({
        {1234.5678, "N2", "1,234.57"},
        {1234.5678, "N1", "1,234.6"},
        {1234.5678, "N0", "1,235"},
        {1234567.891, "N", "1,234,567.89"},
        {999.5, "N0", "1,000"},
        {2.5, "N0", "3"},
        {-2.5, "N0", "-3"},
        {0.125, "F2", "0.13"},
        {0.5, "F0", "1"},
        {1.5, "f0", "2"},
        {3.14159, "f2", "3.14"},
        {3.0, "F", "3.00"},
        // The 15-digit (7 for float) text rounds first, then the format rounds that.
        {1.005, "F2", "1.01"},
        {2.675f, "F2", "2.68"},
        {-0.001, "F2", "0.00"},
        {0.0001, "F3", "0.000"},
        {0.0005, "F3", "0.001"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
        {12345.6789, "E2", "1.23E+004"},
    });
}

TEST(NumberFormat, IntegerFormats) {
    CheckAll({
        {7, "D2", "07"},
        {-7, "D4", "-0007"},
        {12345, "D2", "12345"},
        {0, "D4", "0000"},
        {1234, "N2", "1,234.00"},
        {-1234567, "N0", "-1,234,567"},
        {1200, "", "1200"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {42u, "F1", "42.0"},
    });
}

TEST(NumberFormat, CustomPatterns) {
    CheckAll({
        {3.14159, "#0.00", "3.14"},
        {0.5, "#0.00", "0.50"},
        {1234.5, "#0.00", "1234.50"},
        {2.005f, "#0.00", "2.01"},
        {-0.001, "#0.00", "0.00"},
        {-12.345, "#0.00", "-12.35"},
        {7, "#0.00", "7.00"},
        {0.5, "#.##", ".5"},
        {1234567, "#,##0", "1,234,567"},
        {0.125, "0.0%", "12.5%"},
        {5.0, "00.0 'km'", "05.0 km"},
        {1234567.0, "#,##0,", "1,235"},
    });
}

TEST(NumberFormat, TextsAndBoolsIgnoreTheFormat) {
    CheckAll({
        {"abc", "N2", "abc"},
        {std::string("x"), "", "x"},
        {true, "", "True"},
        {false, "D2", "False"},
    });
}

TEST(NumberFormat, RejectsFormatsThatDoNotApply) {
    for (const auto& [value, format] : std::vector<std::pair<FormatArg, const char*>>{{2.5, "D2"},
                                                                                      {1, "X"},
                                                                                      {1.0, "Q2"},
                                                                                      {1.0, "0.0;(0.0)"},
                                                                                      {1.0, "0.0'"},
                                                                                      {1.0, "0#x#"},
                                                                                      {1.0, "0\\"}}) {
        std::string error;
        EXPECT_FALSE(engine::TryFormatValue(value, format, &error)) << format;
        EXPECT_NE(error.find(format), std::string::npos) << "the error names the format: " << error;
    }
}

TEST(CompositeFormat, ItemsEscapesAndAlignment) {
    EXPECT_EQ(engine::Format("{0} of {1:N0}", 3, 12345), "3 of 12,345");
    EXPECT_EQ(engine::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(engine::Format("{{{0}}} {{}}", 5), "{5} {}");
    EXPECT_EQ(engine::Format("{0:D2}:{1:D2}:{2:D2}", 9, 5, 0), "09:05:00");
    EXPECT_EQ(engine::Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(engine::Format("{0}x", 1.5f), "1.5x");
    EXPECT_EQ(engine::Format("{0:f2}", 2.0 / 3.0), "0.67");
    EXPECT_EQ(engine::Format("no items"), "no items");
}

TEST(CompositeFormat, BadPatternsAreLoggedAndReturnedAsTheyStand) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(text);
    });
    const struct {
        const char* pattern;
        const char* complaint;
    } cases[] = {
        {"{1}", "out of range"},   {"{0", "unclosed"},           {"a } b", "unmatched '}'"},
        {"{x}", "argument index"}, {"{0:D2}", "does not apply"}, {"{0,}", "alignment"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(engine::Format(c.pattern, 1.5), c.pattern);
        ASSERT_EQ(errors.size(), 1u) << c.pattern;
        EXPECT_NE(errors[0].find(c.complaint), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.pattern), std::string::npos) << errors[0];
    }
    engine::Log::RemoveSink(sink);
}
