#pragma once
// The app store's purchasing service as the game uses it: products declared by id, an
// initialisation that answers with the product list or a reason, a purchase per product id
// answered through the listener, the completion of a purchase the game has granted, and a
// receipt check. Every answer comes on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "player/store/StoreProduct.h"

namespace engine {
class Component;
}

ENGINE_ENUM(InitializationFailureReason, int, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2)
ENGINE_ENUM(PurchaseFailureReason, int, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
            SignatureInvalid = 3, UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7)
// Complete: the purchase is consumed and never delivered again. Pending: it is delivered again
// (at the next initialisation) until the game confirms it.
ENGINE_ENUM(PurchaseProcessingResult, int, Complete = 0, Pending = 1)

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
    // The purchase waits for an approval outside the game; it is delivered later, if ever.
    virtual void OnDeferred(const StoreProduct& product) = 0;
};

class IPurchasingService {
public:
    virtual ~IPurchasingService() = default;

    // A store of a phone, which the game declares its products to at start.
    virtual bool IsPhoneStore() const = 0;
    // Answers later through the listener. Delayed answers run as delayed calls of host and end
    // with it.
    virtual void Initialize(IStoreListener* listener, engine::Component* host,
                            const std::vector<std::string>& productIds) = 0;
    // The product list of the last successful initialisation.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Consumes a purchase that processing left pending.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
    virtual bool ValidateReceipt(const StorePurchase& purchase) const = 0;
};
