#include "services/AppEventCommonParameters.h"

#include "engine/io/Clock.h"

namespace {
engine::DateTime DateOf(const engine::DateTime& value) {
    return engine::DateTime(value.Year(), value.Month(), value.Day(), value.Kind());
}
}  // namespace

int AppEventCommonParameters::GetDurationLocalDays(const engine::DateTime& oldDateTime) {
    const engine::DateTime now = engine::Clock::Now();
    if (oldDateTime.Ticks() >= now.Ticks() || engine::DateTime::IsSameCalendarDay(oldDateTime, now)) return 0;
    const int days = static_cast<int>((DateOf(now) - DateOf(oldDateTime)).TotalDays());
    return days < 0 ? 0 : days;
}

bool AppEventCommonParameters::IsDifferentDay(const engine::DateTime& oldDateTime) {
    const engine::DateTime now = engine::Clock::Now();
    if (oldDateTime.Ticks() >= now.Ticks()) return false;
    return !engine::DateTime::IsSameCalendarDay(oldDateTime, now);
}
