#pragma once
// A calendar instant as .NET's DateTime: ticks of 100 ns since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999, with a kind telling
// whether it is UTC, local, or unspecified. Comparisons and differences use the ticks
// alone, whatever the kind (as .NET does).
//
// Local time comes from the injectable clock (engine/Clock.h), so tests choose the offset.
// Invalid fields or results outside the range log a warning and give MinValue (for bad
// fields) or the nearest bound (for arithmetic); nothing throws.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // False (and no warning) when a field is out of range, e.g. February 30.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for an invalid month or year
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Exact{}); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Exact{}); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Seconds since 1970-01-01 UTC, floor-divided, so 1969-12-31 23:59:59.5 is -1.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // A Local value is converted to UTC first; Utc and Unspecified values are read as UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    // Unspecified is taken as local by ToUniversalTime and as UTC by ToLocalTime (as .NET does).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Same day on the local calendar: UTC values are converted to local time first, Local and
    // Unspecified values are taken as they are.
    static bool IsSameCalendarDay(const DateTime& a, const DateTime& b);

    // "MM/dd/yyyy HH:mm:ss" (the invariant culture's text).
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss", with "Z" when the kind is Utc.
    std::string ToIsoString() const;
    // Reads either text above, "M/d/yyyy" and "yyyy-MM-dd" dates without a time, ISO times
    // with fractional seconds, and ISO times ending in "Z" or an offset ("+02:00"), which
    // give a Utc value. Leaves `out` untouched and gives false for anything else.
    static bool TryParse(std::string_view text, DateTime& out);

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    struct Exact {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Exact) : ticks_(ticks), kind_(kind) {}
    DateTime AddUnits(double value, std::int64_t ticksPerUnit, const char* what) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Exact{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Exact{}};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, Exact{}};

}  // namespace engine
