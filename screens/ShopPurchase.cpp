#include "screens/ShopPurchase.h"

#include "frame/PopupType.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

bool ShopPurchase::IsStoreReady() {
    return false;
}

std::string ShopPurchase::PriceText(int /*product*/) {
    return {};
}

bool ShopPurchase::IsAvailable(int /*product*/) {
    return false;
}

std::string ShopPurchase::PriceCents(int /*product*/) {
    return {};
}

bool ShopPurchase::Buy(int /*product*/, Success /*success*/, Failure /*failure*/) {
    return false;
}

void ShopPurchase::Failed(bool cancelled, const Failure& failure) {
    if (UIManager::HasInstance()) UIManager::Instance()->HideLoading();
    if (!cancelled && PopupManager::HasInstance())
        PopupManager::Instance()->Open(PopupType::PopupInAppPurchaseFailed, true, {}, {}, {}, false, false, false,
                                       false, true);
    if (failure) failure(cancelled);
}
