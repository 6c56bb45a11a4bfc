/*
 * Checks the calendar and time types at their edges: conversion to and from Unix time, field
 * access, arithmetic, text forms and the step between UTC and local time. Both types count ticks,
 * ten million to the second, and DateTime adds a Kind that equality ignores, so tests that care
 * check Kind separately. Results out of range stop at the nearest limit and log a warning instead
 * of wrapping, and the tests count those warnings. Local time depends on the offset of the shared
 * Clock source, which one fixture pins and resets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/DateTime.h"
#include "engine/io/TimeSpan.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct UnixCase {
    std::int64_t seconds;
    const char* iso;
};

class UnixConversion : public ::testing::TestWithParam<UnixCase> {};

TEST_P(UnixConversion, SecondsTicksAndTextAgree) {
    const auto& c = GetParam();
    const DateTime date = DateTime::FromUnixSeconds(c.seconds);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    // Negative seconds work the same way: -1 gives UnixEpochTicks - 10,000,000.
    EXPECT_EQ(date.Ticks(), c.seconds * TimeSpan::TicksPerSecond + DateTime::UnixEpochTicks);
    EXPECT_EQ(date.ToIsoString(), c.iso);
    EXPECT_EQ(date.ToUnixSeconds(), c.seconds);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(c.seconds * 1000), date);

    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(c.iso, parsed));
    EXPECT_EQ(parsed, date);
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
}

// The rows cover both sides of the epoch, the leap day of 2000, the last second that fits in
// signed 32 bits and the one after it, and the first and last whole seconds of the calendar.
INSTANTIATE_TEST_SUITE_P(
    Edges, UnixConversion,
    ::testing::Values(UnixCase{0, "1970-01-01T00:00:00Z"}, UnixCase{-1, "1969-12-31T23:59:59Z"},
                      UnixCase{-86400, "1969-12-31T00:00:00Z"}, UnixCase{951782400, "2000-02-29T00:00:00Z"},
                      UnixCase{2147483647, "2038-01-19T03:14:07Z"}, UnixCase{2147483648, "2038-01-19T03:14:08Z"},
                      UnixCase{4102444800, "2100-01-01T00:00:00Z"}, UnixCase{-62135596800, "0001-01-01T00:00:00Z"},
                      UnixCase{253402300799, "9999-12-31T23:59:59Z"}));

TEST(DateTime, UnixSecondsFloorBeforeTheEpoch) {
    const DateTime justBefore(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before the epoch floors to -1; cutting the fraction off would give 0 and place
    // the moment after it. Milliseconds hold the value exactly.
    EXPECT_EQ(justBefore.ToUnixSeconds(), -1);
    EXPECT_EQ(justBefore.ToUnixMilliseconds(), -500);
}

TEST(DateTime, UnixTimeBeyondTheCalendarIsClampedWithAWarning) {
    engine::Debug::SetEchoEnabled(false);
    engine::LogCapture log;
    // One second too many ends at 23:59:59 exactly, not at MaxValue, because the limit applies to
    // whole seconds and the 9,999,999 ticks after it are left out.
    EXPECT_EQ(DateTime::FromUnixSeconds(253402300800).Ticks(), DateTime::MaxTicks - (TimeSpan::TicksPerSecond - 1));
    // Multiplying this value by ten million would overflow 64 bits, so the range has to be checked
    // before the ticks are computed.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue);
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 2);
}

TEST(DateTime, FieldsOfKnownDays) {
    const DateTime leapDay(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 45);
    EXPECT_EQ(leapDay.Second(), 30);
    EXPECT_EQ(leapDay.Millisecond(), 250);
    EXPECT_EQ(leapDay.DayOfWeek(), engine::DayOfWeek::Thursday);
    // The 31 days of January and 29 of February make 60.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));

    // Ticks count from the first day of year 1, which makes that day zero and equal to MinValue.
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2023, 7, 4, 9, 5, 3).Ticks(), 638240583030000000);
    const DateTime last = DateTime::MaxValue;
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.DayOfYear(), 365);
    EXPECT_EQ(last.DayOfWeek(), engine::DayOfWeek::Friday);
    // A millisecond is 10,000 ticks, so .999 falls 9,999 ticks short of the last one.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
}

TEST(DateTime, YearFieldsRoundTripOverFourHundredYears) {
    // Walks every day of a full Gregorian cycle (leap rules for 4, 100 and 400 included).
    DateTime day(1999, 1, 1);
    // 400 years of 365 days and 97 leap days are 146,097 days, which is why the walk ends on the
    // same date in 2399.
    for (int i = 0; i < 146097; ++i) {
        DateTime rebuilt;
        ASSERT_TRUE(
            DateTime::TryCreate(day.Year(), day.Month(), day.Day(), 0, 0, 0, 0, DateTimeKind::Unspecified, rebuilt));
        // The assertion stops at the first wrong day; a mere expectation could report many
        // thousands.
        ASSERT_EQ(rebuilt, day) << day.ToIsoString();
        day = day.AddDays(1);
    }
    EXPECT_EQ(day, DateTime(2399, 1, 1));
}

// The day is kept if the target month has it and otherwise cut to that month's last day, so
// January 31 becomes February 28 in 2023 and 29 in 2024. Negative counts borrow from the year: 13
// months before January 2024 is December 2022.
TEST(DateTime, MonthArithmeticClampsTheDay) {
    EXPECT_EQ(DateTime(2023, 1, 31, 8, 0, 0).AddMonths(1), DateTime(2023, 2, 28, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2023, 12, 15).AddMonths(1), DateTime(2024, 1, 15));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 1, 15, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticPastTheCalendarEndsStopsThere) {
    engine::Debug::SetEchoEnabled(false);
    engine::LogCapture log;
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddTicks(-1), DateTime::MinValue);
    // Running past the end gives MaxValue itself, not the last month with the day kept.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime(1, 1, 1).AddYears(-1), DateTime::MinValue);
    // The amount has to be limited while it is still a double, because converting a value this
    // large to an integer is undefined.
    EXPECT_EQ(DateTime::MinValue.AddSeconds(1e300), DateTime::MaxValue);
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 5);
}

TEST(DateTime, DifferencesAndOffsets) {
    const DateTime a(2024, 3, 1);
    const DateTime b(2024, 2, 28, 12, 0, 0);
    // The leap day lies between them: 12 hours are left of February 28, and the 29th adds 24.
    EXPECT_EQ((a - b).TotalHours(), 36.0);
    EXPECT_EQ(b + TimeSpan::FromHours(36), a);
    EXPECT_EQ(a - TimeSpan::FromHours(36), b);
    EXPECT_LT(b, a);
    // Fractions of a millisecond survive: 0.5 ms is 5,000 ticks.
    EXPECT_EQ(a.AddMilliseconds(0.5).Ticks() - a.Ticks(), 5000);
}

// A constructor has no return value to report failure, and MinValue is also a real date, so only
// the warning tells the two apart. TryCreate returns a bool for callers that need to know.
TEST(DateTime, InvalidFieldsGiveMinValueWithAWarning) {
    engine::Debug::SetEchoEnabled(false);
    engine::LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue);
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime::MinValue);
    EXPECT_EQ(DateTime(2023, 1, 1, 24, 0, 0), DateTime::MinValue);
    EXPECT_EQ(DateTime(10000, 1, 1), DateTime::MinValue);
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 4);
}

TEST(DateTime, TextRoundTrip) {
    const DateTime local(2023, 7, 4, 9, 5, 3);
    EXPECT_EQ(local.ToString(), "07/04/2023 09:05:03");
    EXPECT_EQ(local.ToIsoString(), "2023-07-04T09:05:03");
    // Only UTC gets the Z. The slash form carries no mark of the kind, and text without a mark
    // reads back as Unspecified.
    EXPECT_EQ(DateTime(2023, 7, 4, 9, 5, 3, DateTimeKind::Utc).ToIsoString(), "2023-07-04T09:05:03Z");

    for (const std::string& text : {local.ToString(), local.ToIsoString()}) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, local);
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    }
}

struct ParseCase {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
};

class ParseAccepted : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepted, Reads) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(GetParam().text, parsed));
    // Ticks and Kind are compared one by one, since == would accept a wrong Kind.
    EXPECT_EQ(parsed.Ticks(), GetParam().expected.Ticks()) << parsed.ToIsoString();
    EXPECT_EQ(parsed.Kind(), GetParam().kind);
}

const DateTime kNineFive(2023, 7, 4, 9, 5, 3);

// The seventh decimal is one tick and an eighth is cut, not rounded: .12345678 gives 1234567. An
// offset is subtracted to reach UTC, so 11:05:03+02:00 and 04:35:03-0430 both mean 09:05:03. Slash
// dates put the month first. The last row lands exactly on the first tick of the calendar and is
// still accepted.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseAccepted,
    ::testing::Values(ParseCase{"2023-07-04T09:05:03.1234567Z", kNineFive.AddTicks(1234567), DateTimeKind::Utc},
                      ParseCase{"2023-07-04T09:05:03.12345678Z", kNineFive.AddTicks(1234567), DateTimeKind::Utc},
                      ParseCase{"2023-07-04T09:05:03.5", kNineFive.AddMilliseconds(500), DateTimeKind::Unspecified},
                      ParseCase{"2023-07-04T11:05:03+02:00", kNineFive, DateTimeKind::Utc},
                      ParseCase{"2023-07-04T04:35:03-0430", kNineFive, DateTimeKind::Utc},
                      ParseCase{"2023-07-04 09:05:03", kNineFive, DateTimeKind::Unspecified},
                      ParseCase{"2023-07-04T09:05", kNineFive.AddSeconds(-3), DateTimeKind::Unspecified},
                      ParseCase{"2023-07-04", DateTime(2023, 7, 4), DateTimeKind::Unspecified},
                      ParseCase{"  7/4/2023 9:05:03 \n", kNineFive, DateTimeKind::Unspecified},
                      ParseCase{"07/04/2023", DateTime(2023, 7, 4), DateTimeKind::Unspecified},
                      ParseCase{"0001-01-01T01:00:00+01:00", DateTime::MinValue, DateTimeKind::Utc}));

// Some rows are well formed but impossible: 0001-01-01T00:00:00+01:00 would fall an hour before
// the calendar starts, and 9999-12-31T23:00:00-01:00 just past its end.
TEST(DateTime, TryParseRejectsInvalidTextAndLeavesTheOutputAlone) {
    const char* rejected[] = {"",
                              "garbage",
                              "2023-02-30T00:00:00",
                              "2023-13-01T00:00:00",
                              "13/01/2023 00:00:00",
                              "02/29/2023 00:00:00",
                              "2023-07-04T24:00:00",
                              "2023-07-04T09:60:00",
                              "2023-07-04T09:05:03junk",
                              "2023-07-04T09:05:03.Z",
                              "0000-01-01",
                              "2023-7",
                              "2023-07-04T09:05:03+25:00",
                              "0001-01-01T00:00:00+01:00",
                              "9999-12-31T23:00:00-01:00",
                              "23-07-04",
                              "2023-07-04T",
                              "07/04/2023 09:05:03Z"};
    for (const char* text : rejected) {
        // Starts from a known date, so a parser that stored partial results before failing would
        // be noticed.
        DateTime out = kNineFive;
        EXPECT_FALSE(DateTime::TryParse(text, out)) << text;
        EXPECT_EQ(out, kNineFive) << text;
    }
}

// Pins the local offset for cases that convert between UTC and local time.
class LocalOffset : public ::testing::Test {
protected:
    // Can be called again within a test; each call replaces the source. Only the offset matters to
    // these cases, not the pinned date.
    void UseOffset(double hours) {
        clock_ =
            std::make_shared<engine::FixedClock>(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan::FromHours(hours));
        engine::Clock::SetSource(clock_);
    }
    void TearDown() override { engine::Clock::ResetSource(); }

    std::shared_ptr<engine::FixedClock> clock_;
};

// The two moments are an hour apart around UTC midnight. At +2 they are 01:30 and 02:30 on January
// 2, at -1 they are 22:30 and 23:30 on January 1, and only at 0 does midnight separate them.
TEST_F(LocalOffset, SameCalendarDayIsJudgedOnTheLocalCalendar) {
    const DateTime lateUtc(2024, 1, 1, 23, 30, 0, DateTimeKind::Utc);
    const DateTime earlyUtc(2024, 1, 2, 0, 30, 0, DateTimeKind::Utc);

    UseOffset(0);
    EXPECT_FALSE(DateTime::IsSameCalendarDay(lateUtc, earlyUtc));
    UseOffset(2);  // both are Jan 2 locally
    EXPECT_TRUE(DateTime::IsSameCalendarDay(lateUtc, earlyUtc));
    UseOffset(-1);  // both are Jan 1 locally
    EXPECT_TRUE(DateTime::IsSameCalendarDay(lateUtc, earlyUtc));

    UseOffset(2);
    const DateTime localJustAfterMidnight(2024, 1, 2, 0, 10, 0, DateTimeKind::Local);
    const DateTime utcSameLocalDay(2024, 1, 1, 22, 30, 0, DateTimeKind::Utc);    // 00:30 local
    const DateTime utcLocalDayBefore(2024, 1, 1, 21, 30, 0, DateTimeKind::Utc);  // 23:30 local
    // The kinds are mixed here: the Local value is taken as it stands and only the UTC one is
    // shifted before the dates are compared.
    EXPECT_TRUE(DateTime::IsSameCalendarDay(localJustAfterMidnight, utcSameLocalDay));
    EXPECT_FALSE(DateTime::IsSameCalendarDay(localJustAfterMidnight, utcLocalDayBefore));
}

TEST_F(LocalOffset, ConversionsUseTheClockOffset) {
    UseOffset(5.5);
    const DateTime utc(2024, 6, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 20:00 plus 5:30 is 01:30 on the next day.
    EXPECT_EQ(local, DateTime(2024, 6, 2, 1, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A Local value has its offset removed before counting, so both forms of one moment give the
    // same number.
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    // Unspecified reads as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2024, 6, 2, 1, 30, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 6, 1, 20, 0, 0).ToLocalTime(), local);
    // Adding the offset to the last tick would leave the calendar, so the result stays at the
    // limit.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(), TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                                4 * TimeSpan::TicksPerSecond + 5 * TimeSpan::TicksPerMillisecond);
    // Every part of a negative span is negative or zero, so the parts add up to the whole: minus
    // one day and minus two hours, not minus two days and plus 22 hours.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_EQ(negative.Duration(), span);
    // The fraction is printed with seven digits, one for each decimal down to a tick, and is left
    // out when zero, as are the days in the next check.
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1).ToString(), "-00:00:01");
    // The lowest value has no positive counterpart in 64 bits, so formatting cannot simply negate
    // it first.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, FactoriesAndTotals) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // Half a tick becomes 1 here, where cutting it off would give 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // to the nearest tick
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan::FromHours(1.5));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2).TotalMilliseconds(), 2000.0);
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
    EXPECT_EQ(TimeSpan::FromSeconds(10) / 4.0, TimeSpan::FromSeconds(2.5));
    // Dividing by a span gives a plain ratio, 180 s / 45 s = 4, while dividing by a number, as
    // above, gives another span.
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(3) / TimeSpan::FromSeconds(45), 4.0);
}

TEST(TimeSpan, OverflowSaturatesWithAWarning) {
    engine::Debug::SetEchoEnabled(false);
    engine::LogCapture log;
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    // The exact result would be one tick above MaxValue, so it stops there.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    // Not a number has no nearest limit, so it becomes Zero, and it still counts as one of the six
    // warnings.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 6);
}

}  // namespace
