#pragma once
// A store of our own for development and tests. It knows the game's products at their dollar
// prices ("$5.99"), initialises a moment after it is asked and answers every purchase a moment
// later as scripted (by default a success). It takes no payment: what it sells is granted for
// nothing, so it is never the store of a release.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/DelayedAnswers.h"
#include "player/store/IPurchasingService.h"

class TestPurchasingService : public IPurchasingService {
public:
    enum class Outcome { Success, UserCancelled, Failure, Deferred };

    // Seconds before an initialisation or a purchase is answered.
    float answerDelay = 0.5f;

    bool IsPhoneStore() const override { return true; }
    void Initialize(IStoreListener* listener, engine::Component* host,
                    const std::vector<std::string>& productIds) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;
    bool ValidateReceipt(const StorePurchase& purchase) const override;

    // Scripting. The outcome holds for the next purchase only; then it is a success again.
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    // The next initialisation fails for this reason.
    void FailNextInitialization(InitializationFailureReason reason) { initFailure_ = reason; }
    // Receipts read as forged from now on.
    void SetReceiptsValid(bool valid) { receiptsValid_ = valid; }
    // Delivers a purchase of the product at once, as a store does with one left unfinished.
    void DeliverWithoutPurchase(const std::string& productId);
    // Purchases processing left pending and no one has confirmed.
    const std::vector<StorePurchase>& Unconfirmed() const { return unconfirmed_; }
    int initializeCount() const { return initializeCount_; }
    const std::vector<std::string>& purchasesStarted() const { return started_; }

private:
    void Later(std::function<void()> answer);
    void Deliver(const StorePurchase& purchase);
    StorePurchase PurchaseOf(const StoreProduct& product);
    const StoreProduct* Find(const std::string& productId) const;

    IStoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::vector<StorePurchase> unconfirmed_;
    std::vector<std::string> started_;
    Outcome next_ = Outcome::Success;
    std::optional<InitializationFailureReason> initFailure_;
    bool receiptsValid_ = true;
    int initializeCount_ = 0;
    int transactions_ = 0;
    // None reaches a listener after the store has gone.
    DelayedAnswers answers_;
};
