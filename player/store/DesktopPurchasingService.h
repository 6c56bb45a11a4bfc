#pragma once
// The purchasing service of a machine that is not a phone: there is no store. It never
// initialises on its own; asked to, it answers on the next frame that purchasing is
// unavailable, so a wait for the store ends at once.
#include <memory>

#include "engine/core/Object.h"
#include "player/store/IPurchasingService.h"

class DesktopPurchasingService : public IPurchasingService {
public:
    bool IsPhoneStore() const override { return false; }
    void Initialize(IStoreListener* listener, engine::Component* host,
                    const std::vector<std::string>& productIds) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const StorePurchase&) override {}
    bool ValidateReceipt(const StorePurchase&) const override { return false; }

private:
    std::vector<StoreProduct> products_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
