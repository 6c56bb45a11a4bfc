/*
 * Sells the store products: starts the purchasing service, begins one purchase at a time and
 * settles the results the service reports. Start or Initialize leads to InitializePurchasing, and
 * prices and purchases are refused until OnInitialized has run. StartPurchase keeps the handlers
 * and the product id in underWay_; ProcessPurchase, OnPurchaseFailed and OnDeferred compare that
 * id, clear it and call the matching handler. Valid purchases that no shop is waiting for collect
 * in pending_ until DeliverPendingPurchases grants them.
 */
#include "player/IAPManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/Format.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "player/store/DesktopPurchasingService.h"
#include "services/AdjustManager.h"
#include "services/MNSingular.h"

using engine::Debug;

// A product's position here is the index used throughout the class, and priceDollar follows the
// same order, so an insertion must be made at the same place in both.
const std::array<std::string, IAPManager::PRODUCT_COUNT> IAPManager::productIds = {
    "reravevivi_coin_1_vxm", "reravevivi_coin_2_vxm", "reravevivi_coin_3_vxm", "reravevivi_coin_4_vxm",
    "reravevivi_coin_5_vxm", "pack_starter_vxm",      "pack_bomb_vxm",         "pack_hammer_vxm",
    "pack_column_vxm",       "pack_row_vxm",          "christmas_pack_vxm",    "sale_bundle_vxm",
    "special_bundle_vxm",    "booster_bundle_vxm",    "vip_bundle_vxm",        "vvip_bundle_vxm",
    "step_package_1_vxm",    "step_package_2_vxm",    "step_package_3_vxm",    "step_package_4_vxm",
    "step_package_5_vxm",    "christmas_pack_1_vxm",  "christmas_pack_2_vxm",  "episode_pack_vxm"};

// Cents as text, matched to productIds by position: index 5 is "pack_starter_vxm" at "299", which
// is 2.99 dollars.
const std::array<std::string, IAPManager::PRODUCT_COUNT> IAPManager::priceDollar = {
    "599",  "1299", "1899", "2599", "4999", "299", "1199", "499",  "699",  "699",  "999",  "999",
    "1999", "4999", "6999", "9999", "499",  "999", "1299", "1999", "2999", "1999", "2999", "1299"};

namespace {
IAPManager::ServiceFactory& Factory() {
    static IAPManager::ServiceFactory factory;
    return factory;
}

// The whole text as a count of cents, digits only.
std::optional<long> Cents(const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text: "599" gives 599, while "5.99" stops at the point
    // and gives nothing. The sign test is needed because from_chars accepts a leading minus.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A plain comparison also works for the negative char values that bytes of multi-byte characters
// can have, which std::isdigit does not accept.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

int IAPManager::IndexOfProduct(const std::string& productId) {
    const auto it = std::find(productIds.begin(), productIds.end(), productId);
    return it == productIds.end() ? -1 : static_cast<int>(it - productIds.begin());
}

void IAPManager::SetServiceFactory(ServiceFactory factory) {
    Factory() = std::move(factory);
}

// An unset factory or a null result falls back to the desktop service. An existing service is
// kept, so a factory set afterwards does not replace it.
void IAPManager::EnsureService() {
    if (service_) return;
    if (Factory()) service_ = Factory()();
    if (!service_) service_ = std::make_unique<DesktopPurchasingService>();
}

void IAPManager::Start() {
    EnsureService();
    // Other services are not initialized here; for them Initialize has to be called, which skips
    // this test.
    if (!service_->IsPhoneStore()) return;
    Initializing = true;
    IsStoreInitialized = false;
    IsStoreInitFailed = false;
    InitializePurchasing();
}

void IAPManager::Initialize() {
    // The flags are reset before the service is called, so they cannot overwrite the outcome it
    // reports.
    Initializing = true;
    IsStoreInitialized = false;
    IsStoreInitFailed = false;
    InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    EnsureService();
    service_->Initialize(this, this, std::vector<std::string>(productIds.begin(), productIds.end()));
}

bool IAPManager::IsProductIndex(int storeIdIndex, const char* what) {
    if (storeIdIndex >= 0 && storeIdIndex < PRODUCT_COUNT) return true;
    Debug::LogWarning(engine::Format("{0}: no product of index {1}", what, storeIdIndex));
    return false;
}

// Gives null before the store is ready, for an index out of range and for a product the store does
// not list; the two methods below turn that into an empty price and false. The search goes by id,
// so the order of the store's list does not matter.
const StoreProduct* IAPManager::ProductOf(int storeIdIndex) const {
    if (!IsStoreInitialized || !service_ || !IsProductIndex(storeIdIndex, "Store")) return nullptr;
    const std::string& id = productIds[static_cast<std::size_t>(storeIdIndex)];
    for (const StoreProduct& product : service_->Products())
        if (product.id == id) return &product;
    return nullptr;
}

std::string IAPManager::GetProductPrice(int storeIdIndex) const {
    const StoreProduct* product = ProductOf(storeIdIndex);
    return product ? product->localizedPriceString : std::string();
}

bool IAPManager::AvailableToPurchaseProduct(int storeIdIndex) const {
    const StoreProduct* product = ProductOf(storeIdIndex);
    return product && product->availableToPurchase;
}

std::string IAPManager::GetPrettyLocalizedPriceString(const std::string& localizedPriceString) {
    const std::string& s = localizedPriceString;
    // The first character may take several bytes (the won and euro signs do).
    std::size_t first = 1;
    while (first < s.size() && (static_cast<unsigned char>(s[first]) & 0xC0) == 0x80) ++first;
    // For "$5.99" first is 1 and the result is "$ 5.99"; a euro sign takes three bytes, so first
    // is 3 there. Text that starts with a digit, or whose second character is not one, as in
    // "US$5.99", comes back unchanged.
    if (s.empty() || first >= s.size() || IsDigit(s[0]) || !IsDigit(s[first])) return s;
    return s.substr(0, first) + " " + s.substr(first);
}

bool IAPManager::BuyProduct(int storeIdIndex, PurchaseSuccess success, PurchaseFail fail) {
    if (!IsProductIndex(storeIdIndex, "BuyProduct")) return false;
    return StartPurchase(storeIdIndex, std::move(success), std::move(fail));
}

bool IAPManager::BuyProduct(const std::string& productId, PurchaseSuccess success, PurchaseFail fail) {
    const int index = IndexOfProduct(productId);
    if (index < 0) {
        Debug::LogWarning("BuyProduct: no product " + productId);
        return false;
    }
    return StartPurchase(index, std::move(success), std::move(fail));
}

// False means nothing was started and the handlers passed in are dropped without a call. True
// means only that the request went to the service; the outcome arrives through the handlers.
bool IAPManager::StartPurchase(int index, PurchaseSuccess success, PurchaseFail fail) {
    if (!IsStoreInitialized || !service_) return false;
    // One set of handlers is held: a second purchase would leave the first one's shop waiting.
    if (IsPurchaseUnderWay()) {
        Debug::LogWarning("BuyProduct: a purchase is under way (" + underWay_ + ")");
        return false;
    }
    AdjustManager::AppEventLog(AdjustLogType::PurchaseInitiated);
    m_SelectedItemIndex = index;
    // The handlers and the id are stored before the service is asked, because its answer is
    // matched against them; without the id it would count as a purchase nobody requested.
    actionPurchaseSuccess = std::move(success);
    actionPurchaseFail = std::move(fail);
    underWay_ = productIds[static_cast<std::size_t>(index)];
    service_->InitiatePurchase(underWay_);
    return true;
}

std::string IAPManager::FindProductId(int storeIdIndex) const {
    if (!IsProductIndex(storeIdIndex, "FindProductId")) return {};
    return productIds[static_cast<std::size_t>(storeIdIndex)];
}

void IAPManager::RestorePurchases() {
    // Only Apple's stores restore; the game runs on none of their platforms.
    const char* platform =
        engine::Application::platform() == engine::RuntimePlatform::LinuxHeadless ? "LinuxHeadless" : "LinuxPlayer";
    Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") + platform);
}

void IAPManager::OnTransactionsRestored(bool) {
    Debug::Log("Transactions restored.");
}

// Setting IsStoreInitialized opens ProductOf and StartPurchase. The rest is logging, apart from
// the selected index going to 0 when the store lists anything.
void IAPManager::OnInitialized() {
    IsStoreInitFailed = false;
    Initializing = false;
    IsStoreInitialized = true;
    const std::vector<StoreProduct>& products = service_->Products();
    Debug::Log(engine::Format("Available items: {0}", products.size()));
    for (const StoreProduct& product : products) {
        Debug::Log("item : " + product.id);
        if (!product.availableToPurchase) continue;
        Debug::Log(engine::Format("{0} - {1} - {2} - {3} - {4}", product.localizedTitle, product.localizedDescription,
                                  product.isoCurrencyCode, product.localizedPrice, product.localizedPriceString));
    }
    if (!products.empty()) m_SelectedItemIndex = 0;
    for (const StoreProduct& product : products)
        Debug::Log(engine::Format("{0} - {1}", product.localizedTitle, product.localizedPriceString));
}

// Leaves the store closed to purchases; a later call of Initialize resets the flags and tries
// again.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    Initializing = false;
    Debug::Log("Billing failed to initialize!\nMessage: " + message);
    IsStoreInitialized = false;
    IsStoreInitFailed = true;
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            Debug::Log("Billing disabled!");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            Debug::Log("No products available for purchase!");
            break;
        case InitializationFailureReason::AppNotKnown:
            Debug::LogError("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

// Sorts a purchase into one of three outcomes: an invalid receipt fails, a valid one nobody
// requested is kept, and a requested one is granted and counted. Complete is returned only after
// the grant, so a purchase that was not handed over stays open at the store.
PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.product.id;
    Debug::Log("Purchase OK: " + id);
    // The id has to match as well: a left-over purchase of another product may arrive during this
    // one and must not use up the waiting handlers.
    const bool requested = IsPurchaseUnderWay() && underWay_ == id;
    if (!service_ || !service_->ValidateReceipt(purchase)) {
        Debug::LogError("Purchase receipt is not valid: " + id);
        if (requested) {
            // The handler is moved out and the state cleared before the call, so a handler that
            // starts a new purchase is not refused, and its new handlers are not wiped afterwards.
            PurchaseFail fail = std::move(actionPurchaseFail);
            ClearPurchase();
            if (fail) fail(PurchaseFailureReason::SignatureInvalid);
        }
        return PurchaseProcessingResult::Pending;
    }
    if (!requested) {
        // No shop asked for it (left from an earlier run, or approved after a deferral): kept
        // unconsumed until a shop grants it, so it is neither lost nor counted twice.
        Debug::Log("Purchase kept until a shop grants it: " + id);
        pending_.push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    PurchaseSuccess success = std::move(actionPurchaseSuccess);
    ClearPurchase();
    if (success) success(purchase);
    CountPayment(purchase);
    return PurchaseProcessingResult::Complete;
}

void IAPManager::DeliverPendingPurchases(const PurchaseSuccess& grant) {
    // Without a grant function the list stays as it is, so the purchases wait for a later call.
    if (!grant) return;
    // The list is taken over before the loop, so a purchase that arrives during a grant goes into
    // the emptied pending_ and does not disturb the iteration.
    std::vector<StorePurchase> pending = std::move(pending_);
    pending_.clear();
    for (const StorePurchase& purchase : pending) {
        grant(purchase);
        CountPayment(purchase);
        // ProcessPurchase answered Pending for these, so the store has to be told separately, and
        // only once the grant has run.
        if (service_) service_->ConfirmPendingPurchase(purchase);
    }
}

// Called once a purchase has been granted, from both the direct and the pending path. An id
// outside productIds adds nothing to the total but still restarts the advert pacing and is
// reported for attribution.
void IAPManager::CountPayment(const StorePurchase& purchase) {
    const int index = IndexOfProduct(purchase.product.id);
    if (index >= 0) {
        if (const auto cents = Cents(priceDollar[static_cast<std::size_t>(index)])) {
            PlayerDataManager* player = PlayerDataManager::Instance();
            // The total grows by the table's dollar price, not by the localized one, so it stays
            // in one currency: "599" adds 5.99.
            player->PayTotalDollar += static_cast<float>(*cents) / 100.0f;
            player->SavePayInfo();
        }
    }
    AdNetworkManager::Instance()->ResetAdTime();
    const AttributionPurchase attributed{purchase.product.id, purchase.product.localizedDescription,
                                         purchase.product.localizedPrice, purchase.product.isoCurrencyCode};
    AdjustManager::AppEventRevenueLog(attributed);
    MNSingular::Send_IAP_SingulatEvent(attributed);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Debug::Log("Purchase failed: " + product.id);
    Debug::Log(engine::EnumName(reason));
    // A failure for a product that no shop is waiting for is only logged, and a purchase of
    // another product keeps its handlers.
    if (!IsPurchaseUnderWay() || underWay_ != product.id) return;
    PurchaseFail fail = std::move(actionPurchaseFail);
    ClearPurchase();
    if (fail) fail(reason);
}

void IAPManager::OnDeferred(const StoreProduct& product) {
    Debug::Log("Purchase deferred: " + product.id);
    // The approval may take days: the shop stops waiting, and the purchase, once approved,
    // arrives as one no shop asked for.
    if (!IsPurchaseUnderWay() || underWay_ != product.id) return;
    PurchaseFail fail = std::move(actionPurchaseFail);
    // Clearing the id lets the player start another purchase while the approval is still open.
    ClearPurchase();
    if (fail) fail(PurchaseFailureReason::ExistingPurchasePending);
}

// Callers move out the handler they need beforehand, since both are dropped here. An empty
// underWay_ is what marks that no purchase is running.
void IAPManager::ClearPurchase() {
    underWay_.clear();
    actionPurchaseSuccess = nullptr;
    actionPurchaseFail = nullptr;
}
