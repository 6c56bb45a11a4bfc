/*
 * Picks the seasonal spin event that is running now by testing the clock against fixed calendar
 * windows, then maps it to a popup. GetCurrentEvent asks the two bound methods for each event's
 * window, and GetCurrentEventPopupType turns its answer into PopupNone when no window is open.
 */
#include "player/SeasonSpinEventData.h"

#include "engine/io/Clock.h"
#include "player/CalendarWindow.h"

engine::DateTime SeasonSpinEventData::GetPeriodStartDateTime(SeasonSpinEvent p) {
    switch (p) {
        case SeasonSpinEvent::BlackFriday:
            return CalendarWindow::LocalDay(11, 27);
        case SeasonSpinEvent::Christmas:
            return CalendarWindow::LocalDay(12, 21);
        default:
            return engine::Clock::Now();
    }
}

engine::DateTime SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent p) {
    switch (p) {
        case SeasonSpinEvent::BlackFriday:
            return CalendarWindow::LocalDay(12, 5);
        case SeasonSpinEvent::Christmas:
            return CalendarWindow::LocalDay(12, 30);
        default:
            return engine::Clock::Now();
    }
}

SeasonSpinEvent SeasonSpinEventData::GetCurrentEvent() {
    // Black Friday's window closes on 5 December and Christmas opens on 21 December, so the order
    // matters only if the windows are ever made to overlap.
    for (SeasonSpinEvent event : {SeasonSpinEvent::BlackFriday, SeasonSpinEvent::Christmas})
        if (CalendarWindow::Contains(GetPeriodStartDateTime(event), GetPeriodEndDateTime(event))) return event;
    return SeasonSpinEvent::None;
}

PopupType SeasonSpinEventData::GetCurrentEventPopupType() {
    switch (GetCurrentEvent()) {
        case SeasonSpinEvent::BlackFriday:
            return PopupType::PopupSeansonSpinEventBlackFriday;
        case SeasonSpinEvent::Christmas:
            return PopupType::PopupSeansonSpinEventChristmas;
        default:
            return PopupType::PopupNone;
    }
}
