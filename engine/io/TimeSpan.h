/*
 * Declares a value type that holds one signed tick count, from which all components, totals and
 * comparisons are derived. Simple reads are inline here, while operations that may overflow are
 * defined in the source file and saturate there. Compound assignment and the free multiplication
 * forward to those operators, so they follow the same limits.
 */
#pragma once
// A length of time in ticks of 100 ns, as .NET's TimeSpan: the unit DateTime arithmetic
// and the clock use. Arithmetic that would overflow saturates at MinValue/MaxValue (with
// a warning) instead of wrapping.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    // At 100 ns a tick, 10,000 ticks make a millisecond. The larger units build on this one, up to
    // 864,000,000,000 ticks a day.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    // Declared without constexpr because the class is still incomplete here; the constexpr
    // definitions follow the class.
    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer does not silently turn into a span of that many ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // With four or five arguments the first is days, while the three-argument form starts at
    // hours.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the tick; NaN gives Zero and out-of-range values saturate.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Components; all carry the sign of the span.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder after whole days: 25.5 hours give Days 1, Hours 1 and Minutes 30. Division
    // truncates toward zero, so -90 minutes give Hours -1 and Minutes -30.
    int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // The Total forms express the whole span in one unit with its fraction, so 25.5 hours give
    // 25.5 from TotalHours but 1 from Hours.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan Negate() const { return -*this; }

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    // The ratio of two spans, so 90 minutes over 60 minutes is 1.5. It is plain floating-point
    // division: a zero divisor gives infinity or NaN, with no warning.
    double operator/(TimeSpan other) const { return static_cast<double>(ticks_) / static_cast<double>(other.ticks_); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    // Compares ticks_, the one field, so spans built from different units are equal when their
    // ticks are.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr bool operator==(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    // Any int64 is a valid value, both extremes included; the default is a zero span.
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

// Lets the factor stand on the left, as in 2.0 * span, with the same rounding and saturation.
inline TimeSpan operator*(double factor, TimeSpan span) {
    return span * factor;
}

}  // namespace engine
