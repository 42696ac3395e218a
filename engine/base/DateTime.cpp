/*
 * Converts between calendar dates and a signed count of milliseconds from 1970-01-01, and writes
 * and parses the text forms. DaysFromCivil and CivilFromDays are inverses that work on whole days,
 * and everything else rests on them: FromCivil packs fields into the count, while the accessors
 * floor the count to a day and derive their field from it or from the remainder. Parse checks its
 * fields before handing them to FromCivil, which does no range checks itself.
 */
#include "engine/base/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int64_t kMillisPerDay = 86400000;

struct Civil {
    int year;
    int month;
    int day;
};

// Counts days from 0000-03-01 in 400-year eras of 146097 days. Starting the year in March puts the
// leap day last, so month lengths follow one linear formula. For z = 0: era 4, year of era 369,
// day of year 306, mp 10, which gives day 1, month 1, and the year moves from 1969 to 1970 because
// January belongs to the previous March-based year.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds toward negative infinity where plain division rounds toward zero. One millisecond before
// 1970 must fall on day -1, not day 0, so that the time of day stays in 0..86399999. `b` must not
// be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// `month` must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// Here too January and February count as months 10 and 11 of the previous year, hence the year
// adjustment. The day is simply added, so day 0 gives the last day of the month before.
int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = static_cast<int64_t>(year) - (month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int64_t days = DaysFromCivil(year, month, day);
    return DateTime(days * kMillisPerDay + (hour * 3600LL + minute * 60LL + second) * 1000LL + millisecond);
}

// Rounds to the nearest millisecond rather than truncating, so 0.29 seconds becomes 290 even if
// the product lands just below it.
DateTime DateTime::FromSeconds(double seconds) { return DateTime(static_cast<int64_t>(std::llround(seconds * 1000.0))); }

int DateTime::Year() const { return CivilFromDays(FloorDiv(millis_, kMillisPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(millis_, kMillisPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(millis_, kMillisPerDay)).day; }
int DateTime::Hour() const { return static_cast<int>((millis_ - FloorDiv(millis_, kMillisPerDay) * kMillisPerDay) / 3600000); }
int DateTime::Minute() const { return static_cast<int>((millis_ - FloorDiv(millis_, kMillisPerDay) * kMillisPerDay) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>((millis_ - FloorDiv(millis_, kMillisPerDay) * kMillisPerDay) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(millis_ - FloorDiv(millis_, 1000) * 1000); }
int DateTime::DayOfWeek() const {
    const int64_t days = FloorDiv(millis_, kMillisPerDay);
    // The remainder lies in -6..6, so adding 11 (4 for Thursday plus 7) keeps the sum positive.
    // Day -1 gives 10 % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(millis_, kMillisPerDay) * kMillisPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(millis_ + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

std::string DateTime::ToText() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::string DateTime::ToCompactText() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int v[6] = {0, 0, 0, 0, 0, 0};
    size_t pos = 0;
    // Takes at most `maxDigits` digits and leaves `pos` after them. A fifth year digit therefore
    // stays behind and makes the following separator fail.
    auto number = [&](int& out, size_t maxDigits) {
        size_t digits = 0;
        int value = 0;
        while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        out = value;
        return digits > 0;
    };
    auto separator = [&](char a, char b) {
        if (pos < text.size() && (text[pos] == a || text[pos] == b)) {
            ++pos;
            return true;
        }
        return false;
    };
    if (!number(v[0], 4) || !(separator('/', '-')) || !number(v[1], 2) || !separator('/', '-') || !number(v[2], 2)) {
        return std::nullopt;
    }
    // Once anything follows the date, a full time must follow and end the text; a lone trailing
    // space is refused.
    if (pos < text.size()) {
        if (!separator(' ', 'T') || !number(v[3], 2) || !separator(':', ':') || !number(v[4], 2) ||
            !separator(':', ':') || !number(v[5], 2) || pos != text.size()) {
            return std::nullopt;
        }
    }
    // The month is tested before DaysInMonth uses it as an index. Lower bounds for the time are
    // not needed because a sign is never read.
    if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > DaysInMonth(v[0], v[1]) || v[3] > 23 || v[4] > 59 || v[5] > 59) {
        return std::nullopt;
    }
    return FromCivil(v[0], v[1], v[2], v[3], v[4], v[5]);
}

}  // namespace engine
