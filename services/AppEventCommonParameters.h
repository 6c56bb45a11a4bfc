#pragma once
// The common event parameters. So far only the calendar-day helpers that the start-up load uses.
#include "engine/io/DateTime.h"

class AppEventCommonParameters {
public:
    // Whole days between old's calendar day and today's (local time); 0 when old is today or later.
    static int GetDurationLocalDays(const engine::DateTime& oldDateTime);
    // True when old lies before now (local time) on another calendar day.
    static bool IsDifferentDay(const engine::DateTime& oldDateTime);
};
