/*
 * Pins how DateTime converts between calendar fields, seconds around 1970 and text. Text and time
 * round-trip to the whole second; fractions survive in arithmetic but are cut from the text.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

using engine::DateTime;

TEST(DateTime, TextFormRoundTripsToTheSecond) {
    // Covers a leap day and a time before 1970, whose count of seconds is negative.
    const struct {
        DateTime time;
        const char* text;
    } cases[] = {
        {DateTime::FromCivil(2026, 12, 22, 21, 6, 48), "2026/12/22 21:06:48"},
        {DateTime::FromCivil(2024, 2, 29, 0, 0, 0), "2024/02/29 00:00:00"},
        {DateTime::FromCivil(1999, 12, 31, 23, 59, 59), "1999/12/31 23:59:59"},
        {DateTime::FromCivil(1969, 7, 20, 20, 17, 40), "1969/07/20 20:17:40"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToText(), c.text);
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.time) << c.text;
    }
}

TEST(DateTime, ParseRejectsMalformedTexts) {
    // Impossible dates are refused rather than carried over: 2026 is no leap year, so 02/29 does
    // not become March 1.
    for (const char* bad : {"", "2026", "2026/13/01 00:00:00", "2026/02/29 00:00:00", "2026/01/01 24:00:00",
                            "2026/01/01 10:00", "2026/01/01 10:00:00x", "abcd/01/01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // Dashes and single digits are accepted, and a date without a time means midnight.
    EXPECT_TRUE(DateTime::Parse("2026-01-05 7:3:9"));
    EXPECT_EQ(DateTime::Parse("2026/01/05")->Hour(), 0);
}

TEST(DateTime, ArithmeticAndFields) {
    const DateTime t = DateTime::FromCivil(2026, 12, 31, 23, 59, 30);
    // 23:59:30 plus 45.25 s is 00:00:15.25 in the next year; the text drops the .25, but
    // SecondsSince keeps it.
    const DateTime next = t.AddSeconds(45.25);
    EXPECT_EQ(next.ToText(), "2027/01/01 00:00:15");
    EXPECT_DOUBLE_EQ(next.SecondsSince(t), 45.25);
    EXPECT_DOUBLE_EQ(t.SecondsSince(next), -45.25);
    EXPECT_EQ(t.Date().ToText(), "2026/12/31 00:00:00");
    EXPECT_EQ(t.AddDays(1).Date().ToText(), "2027/01/01 00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 22).DayOfWeek(), 2);  // a Tuesday
    // The compact form joins the date to the time with nothing between, so the time starts at
    // index 8.
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).ToCompactText(), "1969123123:00:00");
}

TEST(DateTime, SubSecondTimesTruncateInTextAndFloorBefore1970) {
    const DateTime late = DateTime::FromCivil(2026, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(late.ToText(), "2026/12/31 23:59:59");
    EXPECT_EQ(late.ToCompactText().substr(8), "23:59:59");
    EXPECT_EQ(late.Millisecond(), 999);

    // Half a second before 1970 is 23:59:59.500 of the day before. Rounding toward zero would give
    // second 0 and a negative millisecond instead.
    const DateTime beforeEpoch = DateTime::FromSeconds(-0.5);
    EXPECT_EQ(beforeEpoch.ToText(), "1969/12/31 23:59:59");
    EXPECT_EQ(beforeEpoch.Millisecond(), 500);
    EXPECT_EQ(beforeEpoch.Date().ToText(), "1969/12/31 00:00:00");
    EXPECT_DOUBLE_EQ(DateTime::FromSeconds(0.0).SecondsSince(beforeEpoch), 0.5);
    EXPECT_EQ(DateTime::FromSeconds(90.25).AddSeconds(-90.25), DateTime::FromSeconds(0.0));
}

TEST(DateTime, ParseIsStrictAboutSurroundingText) {
    // Nothing is trimmed: one space or one T separates date and time, and a T must be followed by
    // a time.
    for (const char* bad : {" 2026/01/01 00:00:00", "2026/01/01 00:00:00 ", "2026/01/01  00:00:00",
                            "2026/01/01T", "2026//01/01", "2026/001/01", "-2026/01/01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << "'" << bad << "'";
    }
    EXPECT_EQ(DateTime::Parse("2026-01-05T07:03:09")->ToText(), "2026/01/05 07:03:09");
}
