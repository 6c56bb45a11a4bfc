/*
 * Implements the TimeSpan operations that can leave the int64 tick range. Values given as doubles,
 * and the results of scaling, pass through FromUnits; integer fields pass through FromFields;
 * sums, differences and negation check for overflow themselves. Each of these paths ends in
 * Saturated when the result does not fit.
 */
#include "engine/io/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The caller passes the sign of the true result, which picks the end of the range to stop at.
TimeSpan Saturated(bool negative, const char* what) {
    Debug::LogWarning(fmt::format("TimeSpan: {} overflows", what));
    return negative ? TimeSpan::MinValue : TimeSpan::MaxValue;
}

TimeSpan FromUnits(double value, double ticksPerUnit, const char* what) {
    if (std::isnan(value)) {
        Debug::LogWarning(fmt::format("TimeSpan: {} of NaN", what));
        return TimeSpan::Zero;
    }
    // Rounds to the nearest tick: 1.5 seconds is 15,000,000 ticks, and 0.00012 ms, or 1.2 ticks,
    // becomes 1. Infinity survives the rounding and saturates below.
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is the first double outside int64.
    if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) return Saturated(ticks < 0, what);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Fields may exceed their usual range or differ in sign, since just the total is checked: 1 hour
// and 90 minutes make 2:30:00.
TimeSpan FromFields(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                    std::int64_t milliseconds) {
    // int fields cannot overflow int64 ticks by more than a few bits, so check in __int128.
    const __int128 ticks = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                           static_cast<__int128>(hours) * TimeSpan::TicksPerHour +
                           static_cast<__int128>(minutes) * TimeSpan::TicksPerMinute +
                           static_cast<__int128>(seconds) * TimeSpan::TicksPerSecond +
                           static_cast<__int128>(milliseconds) * TimeSpan::TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) return Saturated(ticks < 0, "construction");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(FromFields(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromFields(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay, "FromDays");
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it has no positive counterpart.
    // Duration() of MinValue ends here as well and gives MaxValue.
    if (ticks_ == INT64_MIN) return Saturated(false, "negation");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum;
    // A sum overflows only when both operands have the same sign, so the sign of either tells the
    // direction.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return Saturated(other.ticks_ < 0, "addition");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference;
    // A difference overflows only when the signs differ, zero counting as positive. Taking away a
    // positive span therefore went below the minimum.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return Saturated(other.ticks_ > 0, "subtraction");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // The ticks are already scaled, hence one tick per unit. Doubles hold whole ticks exactly up
    // to 2^53, about 10,425 days; longer spans may be rounded.
    return FromUnits(static_cast<double>(ticks_) * factor, 1.0, "multiplication");
}

TimeSpan TimeSpan::operator/(double divisor) const {
    // Dividing by zero gives infinity, which saturates, or NaN for a zero span, which becomes
    // Zero.
    return FromUnits(static_cast<double>(ticks_) / divisor, 1.0, "division");
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude in unsigned so MinValue prints too.
    const bool negative = ticks_ < 0;
    // Negating after the cast wraps modulo 2^64, so INT64_MIN yields 2^63 where signed negation
    // would overflow.
    const std::uint64_t t = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = t / TicksPerDay;
    const std::uint64_t rest = t % TicksPerDay;
    std::string text = negative ? "-" : "";
    // For example, 937,845,000,000 ticks are 1 day and 73,845,000,000 left over, which prints as
    // "1.02:03:04.5000000".
    if (days > 0) text += fmt::format("{}.", days);
    text +=
        fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (const std::uint64_t fraction = rest % TicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace engine
