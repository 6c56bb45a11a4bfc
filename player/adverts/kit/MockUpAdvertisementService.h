#pragma once
// The kit's stand-in advertising service: it shows nothing, and reports every registered
// advert as available and shown. Nothing in the game uses it; it keeps the kit's contract.
#include <map>
#include <memory>
#include <vector>

#include "player/adverts/kit/IAdvertisement.h"

namespace Pellora::Ads {

class MockUpAdvertisementService : public IAdvertisementsService {
public:
    void AddOnInitializedEvent(std::function<void()> handler) override;
    void RemoveOnInitializedEvent() override { onInitialized_.clear(); }
    // Calls the initialised handlers once, then forgets them.
    void Initialize() override;
    bool IsAvailable() const override { return true; }
    bool IsAdReady(int) const override { return true; }
    // The first registration of an id keeps it; an unknown type keeps an empty slot.
    void Register(int adEventId, Pellora::Ads::AdType adsType, const std::string& adUnit) override;
    void InitializeRegistration() override {}
    void Show(int adEventId, AdResultCallback resultCallback) override;
    void CloseBanner() override {}
    bool IsBannerShowing() const override { return true; }
    Pellora::Ads::AdType GetAdType(int adEventId) const override;
    std::pair<float, float> GetBannerSize() const override { return {320, 100}; }
    engine::DateTime GetWatchedTime(int adEventId) const override;

private:
    std::map<int, std::unique_ptr<IAdvertisement>> adsTable_;
    std::vector<std::function<void()>> onInitialized_;
};

}  // namespace Pellora::Ads
