/*
 * Plays a store whose delayed answers go through answers_. Initialize builds the product list and
 * publishes it only when its answer succeeds, and InitiatePurchase looks products up in that list.
 * A success goes through Deliver, which keeps the purchase in unconfirmed_ if the listener replies
 * Pending, until ConfirmPendingPurchase removes it by transaction id.
 */
#include "player/store/TestPurchasingService.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Component.h"
#include "engine/io/Format.h"
#include "player/IAPManager.h"

namespace {
constexpr const char* kReceiptMark = "test-store-receipt:";
}  // namespace

void TestPurchasingService::Later(std::function<void()> answer) {
    answers_.Later(std::move(answer), answerDelay);
}

void TestPurchasingService::Initialize(IStoreListener* listener, engine::Component* host,
                                       const std::vector<std::string>& productIds) {
    listener_ = listener;
    answers_.SetHost(host);
    ++initializeCount_;
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) {
        const int index = IAPManager::IndexOfProduct(id);
        // Ids the game does not list are dropped silently, so the result can be shorter than
        // productIds.
        if (index < 0) continue;
        int cents = 0;
        const std::string& text = IAPManager::priceDollar[static_cast<std::size_t>(index)];
        // The text is read as whole cents: "599" becomes 5.99. Parsing stops at the first
        // non-digit, so "5.99" would give 5 cents, and text without leading digits leaves 0.
        std::from_chars(text.data(), text.data() + text.size(), cents);
        StoreProduct product;
        product.id = id;
        product.localizedTitle = engine::EnumName(static_cast<IAPManager::StoreProductType>(index));
        product.localizedDescription = "Test store product";
        product.localizedPrice = cents / 100.0;
        // Whole-number division keeps the text free of rounding, and the cents are padded: 1205
        // gives "$12.05".
        product.localizedPriceString = engine::Format("${0}.{1:00}", cents / 100, cents % 100);
        product.isoCurrencyCode = "USD";
        product.availableToPurchase = true;
        products.push_back(product);
    }
    auto failure = initFailure_;
    // Taken now rather than when the answer runs, so a failure scripted during the wait applies to
    // the following initialisation.
    initFailure_.reset();
    Later([this, failure, products = std::move(products)] {
        if (!listener_) return;
        if (failure) {
            listener_->OnInitializeFailed(*failure, "test store");
            return;
        }
        // Set before OnInitialized so the listener can read Products() in it. A failed
        // initialisation keeps the earlier list.
        products_ = products;
        listener_->OnInitialized();
    });
}

namespace {
StoreProduct Unlisted(const std::string& productId) {
    StoreProduct product;
    product.id = productId;
    return product;
}
}  // namespace

const StoreProduct* TestPurchasingService::Find(const std::string& productId) const {
    const auto it =
        std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == productId; });
    // Points into products_ and is good only until that list is replaced; callers copy the
    // product.
    return it == products_.end() ? nullptr : &*it;
}

StorePurchase TestPurchasingService::PurchaseOf(const StoreProduct& product) {
    StorePurchase purchase;
    purchase.product = product;
    purchase.product.hasReceipt = true;
    // The counter makes each id distinct, "test-1" then "test-2"; confirming and the receipt check
    // both rely on it.
    purchase.transactionId = "test-" + std::to_string(++transactions_);
    purchase.receipt = kReceiptMark + purchase.transactionId;
    return purchase;
}

void TestPurchasingService::Deliver(const StorePurchase& purchase) {
    if (!listener_) return;
    // Stored only after the listener returns, so a confirmation made inside ProcessPurchase finds
    // nothing to remove.
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) unconfirmed_.push_back(purchase);
}

void TestPurchasingService::InitiatePurchase(const std::string& productId) {
    started_.push_back(productId);
    const Outcome outcome = next_;
    // The outcome is used up at the request, so overlapping purchases each keep their own, even if
    // the product proves unknown.
    next_ = Outcome::Success;
    Later([this, productId, outcome] {
        if (!listener_) return;
        // Looked up when the answer runs, so a purchase started before the list arrived can still
        // succeed.
        const StoreProduct* found = Find(productId);
        StoreProduct product = found ? *found : Unlisted(productId);
        if (!found) {
            listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
            return;
        }
        switch (outcome) {
            case Outcome::Success:
                Deliver(PurchaseOf(product));
                break;
            case Outcome::UserCancelled:
                listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
                break;
            case Outcome::Failure:
                listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
                break;
            case Outcome::Deferred:
                listener_->OnDeferred(product);
                break;
        }
    });
}

void TestPurchasingService::DeliverWithoutPurchase(const std::string& productId) {
    // Unlike InitiatePurchase, this delivers an unlisted product too, with only its id filled in.
    const StoreProduct* found = Find(productId);
    Deliver(PurchaseOf(found ? *found : Unlisted(productId)));
}

void TestPurchasingService::ConfirmPendingPurchase(const StorePurchase& purchase) {
    // Matches the transaction, not the product, so two pending purchases of one product are
    // confirmed separately.
    std::erase_if(unconfirmed_, [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
}

bool TestPurchasingService::ValidateReceipt(const StorePurchase& purchase) const {
    // The receipt must carry its own transaction id: one made for "test-1" fails for "test-2".
    return receiptsValid_ && purchase.receipt == kReceiptMark + purchase.transactionId;
}
