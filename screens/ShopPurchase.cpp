/*
 * Stands between the shop popups and IAPManager. Queries give an empty or false answer when the
 * manager does not exist, so popups can ask at any time. A purchase runs asynchronously: Buy
 * starts it and shows the overlay, and the store's callback hides the overlay before the shop's
 * handler runs.
 */
#include "screens/ShopPurchase.h"

#include "frame/PopupType.h"
#include "player/IAPManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

// Checks for an instance first, so that a price query never calls Instance when there is no store
// manager. Callers must handle null.
IAPManager* Store() {
    return IAPManager::HasInstance() ? IAPManager::Instance() : nullptr;
}

}  // namespace

bool ShopPurchase::IsStoreReady() {
    const IAPManager* store = Store();
    return store && store->IsStoreInitialized;
}

std::string ShopPurchase::PriceText(int product) {
    const IAPManager* store = Store();
    if (!store || !store->IsStoreInitialized) return {};
    return IAPManager::GetPrettyLocalizedPriceString(store->GetProductPrice(product));
}

bool ShopPurchase::IsAvailable(int product) {
    const IAPManager* store = Store();
    return store && store->AvailableToPurchaseProduct(product);
}

// Reads the game's own table, so it works without a store. The range check guards the array index;
// a product outside 0 to PRODUCT_COUNT - 1 gives an empty string.
std::string ShopPurchase::PriceCents(int product) {
    if (product < 0 || product >= IAPManager::PRODUCT_COUNT) return {};
    return IAPManager::priceDollar[static_cast<std::size_t>(product)];
}

// Without a store manager this returns false and neither handler is called. Both handlers are
// copied into the store's callbacks, so whatever they capture must stay valid until the outcome
// arrives.
bool ShopPurchase::Buy(int product, Success success, Failure failure) {
    IAPManager* store = Store();
    if (!store) return false;
    UIManager* ui = UIManager::Instance();
    const bool started = store->BuyProduct(
        product,
        [ui, success](const StorePurchase& purchase) {
            ui->HideLoading();
            // Copies out the few fields a shop needs, so shops do not depend on the store's
            // purchase type.
            Receipt receipt;
            receipt.productId = purchase.product.id;
            receipt.localizedPrice = IAPManager::GetPrettyLocalizedPriceString(purchase.product.localizedPriceString);
            receipt.localizedPriceValue = purchase.product.localizedPrice;
            if (success) success(receipt);
        },
        [failure](PurchaseFailureReason reason) { Failed(reason == PurchaseFailureReason::UserCancelled, failure); });
    if (started) ui->ShowLoading();
    return started;
}

// The overlay goes first, then the popup, then the caller's handler. A cancel opens no popup but
// still reaches the handler, with true. The instance checks let an outcome arrive when the UI
// managers do not exist.
void ShopPurchase::Failed(bool cancelled, const Failure& failure) {
    if (UIManager::HasInstance()) UIManager::Instance()->HideLoading();
    if (!cancelled && PopupManager::HasInstance())
        PopupManager::Instance()->Open(PopupType::PopupInAppPurchaseFailed, true, {}, {}, {}, false, false, false,
                                       false, true);
    if (failure) failure(cancelled);
}
