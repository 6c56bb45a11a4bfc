#pragma once
// The period pack's window on the device's local calendar (engine::Clock): Christmas from 20 to
// 30 December of the current local year.
#include "engine/core/EnumNames.h"
#include "engine/io/DateTime.h"

ENGINE_ENUM(PeriodEvent, int, None = 0, Christmas = 1, Max = 2)

class PeriodEventData {
public:
    // The window's bounds (the start included, the end excluded); for any event but Christmas, now.
    static engine::DateTime GetPeriodStartDateTime(PeriodEvent p);
    static engine::DateTime GetPeriodEndDateTime(PeriodEvent p);
    static PeriodEvent GetCurrentPeriodEvent();
    // Opens nothing.
    static bool CheckAndOpenPopup() { return false; }
    static void OnEventClosePeriodEventPopup() {}
    // The stored "BuyPackage" + event name marker.
    static bool AlreadyBuyPeriodEventPack(PeriodEvent p);
    static void SetBuyPeriodEventPack(PeriodEvent p);
};
