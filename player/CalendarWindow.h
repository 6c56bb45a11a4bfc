#pragma once
// Days of the device's local calendar (engine::Clock) for the seasonal windows.
#include "engine/io/Clock.h"

class CalendarWindow {
public:
    // Midnight local time of a day of the current local year.
    static engine::DateTime LocalDay(int month, int day) {
        return engine::DateTime(engine::Clock::Now().Year(), month, day, 0, 0, 0, engine::DateTimeKind::Local);
    }
    // Now lies in [start, end).
    static bool Contains(const engine::DateTime& start, const engine::DateTime& end) {
        const engine::DateTime now = engine::Clock::Now();
        return now >= start && now < end;
    }
};
