/*
 * Translates the manager's current popup kind into the few kinds that analytics events tell apart,
 * and reports none while there is no manager.
 */
#include "ui/PopupAnalyticsGameFacts.h"

#include "ui/PopupManager.h"

AnalyticsGameFacts::TopPopup PopupAnalyticsGameFacts::CurrentPopup() const {
    if (!PopupManager::HasInstance()) return TopPopup::None;
    switch (PopupManager::Instance()->CurrentPopupType) {
        case PopupType::PopupNone:
            return TopPopup::None;
        case PopupType::PopupShopLife:
            return TopPopup::LifeShop;
        case PopupType::PopupGameClearNew:
            return TopPopup::LevelClear;
        case PopupType::PopupGameOver:
            return TopPopup::GameOver;
        // A new kind falls here until it gets its own case.
        default:
            return TopPopup::Other;
    }
}
