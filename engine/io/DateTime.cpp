/*
 * Does calendar arithmetic on a count of 100 ns ticks from 0001-01-01, with a kind saying whether
 * the count is UTC, local or unspecified. Year, month and day are worked out from the ticks on
 * demand, and TryCreate does the reverse. Arithmetic that would leave the calendar is pinned to
 * its nearer end with a warning, while parsing just fails. Conversions between local and UTC ask
 * Clock for the offset, so they follow whichever time source is installed.
 */
#include "engine/io/DateTime.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"

namespace engine {
namespace {

// Days before each month, counted from 0. The 13th entry is the length of the year, which gives
// December an end as well.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
// Unix time of tick 0. These bounds are tested before multiplying, so the product cannot overflow.
constexpr std::int64_t kMinUnixSeconds = -kUnixEpochSeconds;
// The division drops the part of a second in MaxTicks, so the bound turned back into ticks cannot
// pass MaxTicks.
constexpr std::int64_t kMaxUnixSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
constexpr std::int64_t kMinUnixMilliseconds = -(DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond);
constexpr std::int64_t kMaxUnixMilliseconds =
    DateTime::MaxTicks / TimeSpan::TicksPerMillisecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;

bool Leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 0001-01-01 to 1 January of the year, with one leap day per 4 years, less one per 100,
// plus one per 400. Year 5 gives 4 * 365 + 1 = 1461.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Peels off cycles of 400, 100, 4 and 1 years, whose lengths in days are 146097, 36524, 1461 and
// 365. Day 730484 leaves 4 cycles of 400 and 146096 days, then 3 of 100 and 36524, then 24 of 4
// and 1460, then 3 years and 365 days: year 1600 + 300 + 96 + 3 + 1 = 2000, day 365 from 0, which
// is 31 December. Ticks must not be negative.
Civil ToCivil(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The fourth century of a cycle is one day longer than 36524, so its last day divides to 4.
    // Without this it would land in the next cycle.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n);
    const int* days = Leap(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a first guess that the loop corrects upwards. Day 59 of a common year
    // starts at month 2, moves on because 59 >= 59, and becomes 1 March.
    int month = static_cast<int>(n >> 5) + 1;  // never past the right month: months are >= 28 days
    while (n >= days[month]) ++month;
    c.month = month;
    c.day = static_cast<int>(n - days[month - 1] + 1);
    return c;
}

// Ticks pinned to the calendar without a word (time-zone shifts near its ends).
std::int64_t Pinned(__int128 ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : static_cast<std::int64_t>(ticks);
}

// Takes the sum as 128 bits, so callers can add two 64-bit counts without overflow before the
// range is checked. The kind is kept even when the value is pinned.
DateTime Clamped(__int128 ticks, DateTimeKind kind, const char* what) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        Debug::LogWarning(fmt::format("DateTime: {} is outside 0001-01-01..9999-12-31", what));
        return DateTime(ticks < 0 ? 0 : DateTime::MaxTicks, kind);
    }
    return DateTime(static_cast<std::int64_t>(ticks), kind);
}

// ---- parsing -------------------------------------------------------------------------

struct Cursor {
    // A view only: the parsed text must outlive the cursor.
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Take(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Reads between min and max digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Digits read stay consumed even when there are too few, so a caller must give up after
        // false. Asked for at most 2 on "123", it yields 12 and leaves the "3" for the next step
        // to reject.
        const std::size_t start = pos;
        value = 0;
        while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && text[pos] >= '0' &&
               text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        return pos - start >= static_cast<std::size_t>(minDigits);
    }
    // Fractional seconds in ticks (digits past the seventh are dropped).
    bool Fraction(std::int64_t& ticks) {
        const std::size_t start = pos;
        ticks = 0;
        // The first digit is worth a tenth of a second: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. After seven digits the unit has shrunk to 0, so further ones are read
        // but add nothing.
        std::int64_t unit = TimeSpan::TicksPerSecond / 10;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            ticks += (text[pos] - '0') * unit;
            unit /= 10;
            ++pos;
        }
        return pos > start;
    }
};

// Raw fields as written; TryCreate checks their ranges later. The zero defaults make a date
// without a time mean midnight.
struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    bool utc = false;
    std::int64_t offsetTicks = 0;
};

bool ParseTime(Cursor& c, Parsed& p) {
    // The hour may have one digit but minutes and seconds need two: "9:05" is read, "9:5" is not.
    if (!c.Number(1, 2, p.hour) || !c.Take(':') || !c.Number(2, 2, p.minute)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, p.second)) return false;
        if (c.Take('.') && !c.Fraction(p.fraction)) return false;
    }
    return true;
}

// Takes the cursor by value, so the caller's text position is untouched on failure. The fields in
// p may be half filled by then.
bool ParseIso(Cursor c, Parsed& p) {
    if (!c.Number(4, 4, p.year) || !c.Take('-') || !c.Number(1, 2, p.month) || !c.Take('-') || !c.Number(1, 2, p.day))
        return false;
    if (c.AtEnd()) return true;
    if (!c.Take('T') && !c.Take(' ')) return false;
    if (!ParseTime(c, p)) return false;
    if (c.Take('Z') || c.Take('z')) {
        p.utc = true;
    } else if (!c.AtEnd() && (c.text[c.pos] == '+' || c.text[c.pos] == '-')) {
        const bool negative = c.text[c.pos] == '-';
        ++c.pos;
        int hours = 0, minutes = 0;
        if (!c.Number(2, 2, hours)) return false;
        // The colon is optional and so are the minutes: "+02:30", "+0230" and "+02" are all read.
        c.Take(':');
        if (!c.AtEnd() && !c.Number(2, 2, minutes)) return false;
        if (hours > 14 || minutes > 59) return false;
        p.utc = true;
        // The offset is local time minus UTC, so TryParse subtracts it. A time with an offset
        // therefore ends up as Utc, just like one with "Z".
        p.offsetTicks = (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    }
    // Anything left over makes the whole text invalid.
    return c.AtEnd();
}

// Month first, as ToString writes it: "3/4/2024" is 4 March. This form takes no zone, so its
// result is Unspecified.
bool ParseInvariant(Cursor c, Parsed& p) {
    if (!c.Number(1, 2, p.month) || !c.Take('/') || !c.Number(1, 2, p.day) || !c.Take('/') || !c.Number(4, 4, p.year))
        return false;
    if (c.AtEnd()) return true;
    if (!c.Take(' ')) return false;
    return ParseTime(c, p) && c.AtEnd();
}

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        Debug::LogWarning(fmt::format("DateTime: ticks {} are outside 0001-01-01..9999-12-31", ticks));
        ticks = ticks < 0 ? 0 : MaxTicks;
    }
    ticks_ = ticks;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    // Bad fields give 0001-01-01 00:00 of the requested kind and a warning. Callers that need to
    // tell failure apart should use TryCreate.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, kind, *this)) {
        Debug::LogWarning(fmt::format("DateTime: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} is not a valid date", year,
                                      month, day, hour, minute, second, millisecond));
        *this = DateTime(0, kind, Exact{});
    }
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    // Month and year are tested before DaysInMonth is asked about them. On failure out keeps its
    // old value and nothing is logged.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return false;
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // 2024-03-01 is 738885 days before the year, plus 60 before March, plus 1 - 1, which makes day
    // 738945.
    const std::int64_t dayNumber = DaysBeforeYear(year) + days[month - 1] + day - 1;
    out =
        DateTime(dayNumber * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                     second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond,
                 kind, Exact{});
    return true;
}

bool DateTime::IsLeapYear(int year) {
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // A length of 0 for an impossible month means no day can fit in it.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // February 2024 is 60 - 31 = 29.
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return ToCivil(ticks_).year;
}
int DateTime::Month() const {
    return ToCivil(ticks_).month;
}
int DateTime::Day() const {
    return ToCivil(ticks_).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(ticks_).dayOfYear + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return Clamped(static_cast<__int128>(ticks_) + ticks, kind_, "the sum");
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit, const char* what) const {
    if (std::isnan(value)) {
        Debug::LogWarning(fmt::format("DateTime: {} of NaN", what));
        return *this;
    }
    // Rounds to the nearest tick. Doubles hold whole numbers exactly only up to 2^53, so very
    // large steps may be a little off; AddTicks is exact. An infinity comes through unchanged and
    // is caught by the bound below.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Anything this far out leaves the calendar anyway; the bound keeps the cast defined.
    if (std::fabs(ticks) > 2.0 * static_cast<double>(MaxTicks))
        return Clamped(ticks < 0 ? -1 : __int128(MaxTicks) + 1, kind_, what);
    return Clamped(static_cast<__int128>(ticks_) + static_cast<std::int64_t>(ticks), kind_, what);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMillisecond, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerSecond, "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMinute, "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(value, TimeSpan::TicksPerHour, "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(value, TimeSpan::TicksPerDay, "AddDays");
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil(ticks_);
    // Counts months from year 0, so year 1 begins at 12 and December 9999 is 119999. January 2024
    // plus 1 is 24288 + 1 = 24289, which splits back into 2024 and remainder 1, February.
    const std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (index < 12 || index >= 10000 * 12) {
        Debug::LogWarning(fmt::format("DateTime: AddMonths({}) leaves 0001-01-01..9999-12-31", months));
        // The direction of the step picks the end of the calendar.
        return months < 0 ? DateTime(0, kind_, Exact{}) : DateTime(MaxTicks, kind_, Exact{});
    }
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    DateTime date;
    // The day is cut to the length of the target month: 31 January 2024 plus one month is 29
    // February. Adding one more month gives 29 March, not the 31st. The index check above has
    // already ensured a valid year and month.
    TryCreate(year, month, std::min(c.day, DaysInMonth(year, month)), 0, 0, 0, 0, kind_, date);
    // The date was built at midnight, so the original time of day is added back.
    return DateTime(date.ticks_ + ticks_ % TimeSpan::TicksPerDay, kind_, Exact{});
}

DateTime DateTime::AddYears(int years) const {
    // years * 12 could overflow an int. 10000 years in either direction leave the calendar from
    // any date, so this fixed step reaches the same end.
    if (years > 10000 || years < -10000) return AddMonths(years > 0 ? 120000 : -120000);
    return AddMonths(years * 12);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Checked in seconds, because a large input would overflow once multiplied into ticks.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
        Debug::LogWarning(fmt::format("DateTime: Unix time {} s is outside 0001-01-01..9999-12-31", seconds));
        seconds = seconds < kMinUnixSeconds ? kMinUnixSeconds : kMaxUnixSeconds;
    }
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc, Exact{});
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < kMinUnixMilliseconds || milliseconds > kMaxUnixMilliseconds) {
        Debug::LogWarning(fmt::format("DateTime: Unix time {} ms is outside 0001-01-01..9999-12-31", milliseconds));
        milliseconds = milliseconds < kMinUnixMilliseconds ? kMinUnixMilliseconds : kMaxUnixMilliseconds;
    }
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc, Exact{});
}

// Unspecified is taken as UTC; only Local is converted. Half a second before 1970 gives -1, not 0.
std::int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    // Ticks are never negative, so this division is a floor.
    return utc.ticks_ / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    // Both sides are divided before subtracting, so instants before 1970 round down here as well.
    return utc.ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// Treats Unspecified as local time, whereas ToLocalTime treats it as UTC. Take a zone that goes
// from +1 h to +2 h at 01:00 UTC and a local reading of 01:30 that day: the guess is +2 h, the
// probe falls at 23:30 the day before, where the offset is +1 h, and the result is the correct
// 00:30.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant we are looking for; guess it from the local
    // reading, then correct once (enough for summer-time steps of up to a few hours).
    const TimeSpan guess = Clock::LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc, Exact{}));
    const std::int64_t probe = Pinned(static_cast<__int128>(ticks_) - guess.Ticks());
    const TimeSpan offset = Clock::LocalOffsetAt(DateTime(probe, DateTimeKind::Utc, Exact{}));
    // Near the ends of the calendar the shift is clamped, as .NET does.
    return DateTime(Pinned(static_cast<__int128>(ticks_) - offset.Ticks()), DateTimeKind::Utc, Exact{});
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The ticks are already UTC here, so one lookup is enough.
    const TimeSpan offset = Clock::LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc, Exact{}));
    return DateTime(Pinned(static_cast<__int128>(ticks_) + offset.Ticks()), DateTimeKind::Local, Exact{});
}

// Compares days on the local calendar. Utc values are shifted first, each with the offset at its
// own instant; Local and Unspecified ones are used as they stand.
bool DateTime::IsSameCalendarDay(const DateTime& a, const DateTime& b) {
    const DateTime la = a.kind_ == DateTimeKind::Utc ? a.ToLocalTime() : a;
    const DateTime lb = b.kind_ == DateTimeKind::Utc ? b.ToLocalTime() : b;
    return la.ticks_ / TimeSpan::TicksPerDay == lb.ticks_ / TimeSpan::TicksPerDay;
}

// Drops fractions of a second and the kind, so TryParse reads the text back as Unspecified.
std::string DateTime::ToString() const {
    const Civil c = ToCivil(ticks_);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, Hour(), Minute(), Second());
}

std::string DateTime::ToIsoString() const {
    const Civil c = ToCivil(ticks_);
    // Only Utc gets a mark. A Local value carries no offset and would be read back as Unspecified.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", c.year, c.month, c.day, Hour(), Minute(), Second(),
                       kind_ == DateTimeKind::Utc ? "Z" : "");
}

// Tries the ISO form first, then the one with slashes. On failure it returns false without logging
// and leaves out unchanged.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    const std::string_view trimmed = Trimmed(text);
    Parsed p;
    if (!ParseIso(Cursor{trimmed}, p)) {
        // Clears whatever the failed ISO attempt had filled in.
        p = Parsed{};
        if (!ParseInvariant(Cursor{trimmed}, p)) return false;
    }
    DateTime value;
    // The milliseconds are passed as 0 because the fraction is added below in full ticks.
    if (!TryCreate(p.year, p.month, p.day, p.hour, p.minute, p.second, 0,
                   p.utc ? DateTimeKind::Utc : DateTimeKind::Unspecified, value))
        return false;
    // "2024-03-01T01:30+02:00" becomes 2024-02-29 23:30 Utc.
    const __int128 ticks = static_cast<__int128>(value.ticks_) + p.fraction - p.offsetTicks;
    // An offset can push a valid date off the calendar: "0001-01-01T00:00+01:00" falls below 0 and
    // is rejected, not pinned.
    if (ticks < 0 || ticks > MaxTicks) return false;
    out = DateTime(static_cast<std::int64_t>(ticks), value.kind_, Exact{});
    return true;
}

}  // namespace engine
