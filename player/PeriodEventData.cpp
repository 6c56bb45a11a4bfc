/*
 * Works out from the device's calendar whether the Christmas window is open, and keeps a purchase
 * marker per event in PlayerPrefs. The current event comes from comparing the clock with the
 * window on each call.
 */
#include "player/PeriodEventData.h"

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "player/CalendarWindow.h"

namespace {
// Christmas gives "BuyPackageChristmas". Renaming an enumerator changes the key, and markers
// already stored would no longer be found.
std::string BuyPackageKey(PeriodEvent p) {
    return "BuyPackage" + engine::EnumName(p);
}
}  // namespace

engine::DateTime PeriodEventData::GetPeriodStartDateTime(PeriodEvent p) {
    return p == PeriodEvent::Christmas ? CalendarWindow::LocalDay(12, 20) : engine::Clock::Now();
}

engine::DateTime PeriodEventData::GetPeriodEndDateTime(PeriodEvent p) {
    return p == PeriodEvent::Christmas ? CalendarWindow::LocalDay(12, 31) : engine::Clock::Now();
}

PeriodEvent PeriodEventData::GetCurrentPeriodEvent() {
    return CalendarWindow::Contains(GetPeriodStartDateTime(PeriodEvent::Christmas),
                                    GetPeriodEndDateTime(PeriodEvent::Christmas))
               ? PeriodEvent::Christmas
               : PeriodEvent::None;
}

bool PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent p) {
    return engine::PlayerPrefs::GetBool(BuyPackageKey(p), false);
}

// Saved at once, so the purchase marker does not wait for a later Save.
void PeriodEventData::SetBuyPeriodEventPack(PeriodEvent p) {
    engine::PlayerPrefs::SetBool(BuyPackageKey(p), true);
    engine::PlayerPrefs::Save();
}
