#pragma once
// The calendar windows of the seasonal spin wheels. They come with the calendar events; until then
// no seasonal spin event runs.
#include "ui/PopupType.h"

class SeasonSpinEventData {
public:
    // The popup kind of the seasonal spin event that runs now; none when none runs.
    static PopupType GetCurrentEventPopupType() { return PopupType::PopupNone; }
    // The seasonal spin event that runs now, none when none runs.
    static const SeasonSpinEventData* GetCurrentEvent() { return nullptr; }
};
