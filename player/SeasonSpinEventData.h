#pragma once
// The calendar windows of the seasonal spin wheels. They come with the calendar events; until then
// no seasonal spin event runs.
class SeasonSpinEventData {
public:
    // The seasonal spin event that runs now, none when none runs.
    static const SeasonSpinEventData* GetCurrentEvent() { return nullptr; }
};
