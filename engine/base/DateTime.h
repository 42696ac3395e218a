#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil (wall-clock) date and time without a zone, to the millisecond.
// Local times are kept in this form; differences are plain seconds, so a
// daylight-saving shift never makes a wait jump.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // Seconds since 1970-01-01 00:00:00 of the same (zone-less) calendar.
    static DateTime FromSeconds(double seconds);

    double Seconds() const { return static_cast<double>(millis_) / 1000.0; }
    int64_t Millis() const { return millis_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;

    DateTime Date() const;  // the same day at 00:00:00
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
    // Seconds from `earlier` to this time (negative when `earlier` is later).
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(millis_ - earlier.millis_) / 1000.0;
    }

    // The text form of the save files: "yyyy/MM/dd HH:mm:ss" (24-hour clock).
    std::string ToText() const;
    // Parses the text form back; also accepts "yyyy-MM-dd HH:mm:ss", "yyyy/M/d H:m:s"
    // and a date without a time. Returns nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    // "yyyyMMddHH:mm:ss", the form the timer service compares against.
    std::string ToCompactText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t millis) : millis_(millis) {}
    int64_t millis_ = 0;
};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day);

}  // namespace engine
