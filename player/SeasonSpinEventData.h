#pragma once
// The season spin wheels' windows on the device's local calendar (engine::Clock): Black Friday
// from 27 November to 4 December, Christmas from 21 to 29 December, of the current local year.
#include "engine/core/EnumNames.h"
#include "engine/io/DateTime.h"
#include "frame/PopupType.h"

ENGINE_ENUM(SeasonSpinEvent, int, None = 0, BlackFriday = 1, Christmas = 2, Max = 3)

class SeasonSpinEventData {
public:
    // The window's bounds (the start included, the end excluded); for None and Max, now.
    static engine::DateTime GetPeriodStartDateTime(SeasonSpinEvent p);
    static engine::DateTime GetPeriodEndDateTime(SeasonSpinEvent p);
    // Black Friday when now lies in its window, else Christmas when in its, else None.
    static SeasonSpinEvent GetCurrentEvent();
    static PopupType GetCurrentEventPopupType();
};
