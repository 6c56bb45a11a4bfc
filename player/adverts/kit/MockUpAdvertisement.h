/*
 * One class holds all the behaviour, and the three kinds derive from it without adding anything.
 * What the getters report comes from Initialize and the latest Show.
 */
#pragma once
// The kit's stand-in adverts: never shown, always ready, and every show reported as a success.
#include "player/adverts/kit/IAdvertisement.h"

namespace Pellora::Ads {

class MockUpAdvertisement : public IAdvertisement {
public:
    int AdEventId() const override { return adEventId_; }
    Pellora::Ads::AdType AdType() const override { return adType_; }
    const std::string& AdUnitId() const override { return adUnitId_; }
    void Initialize(Pellora::Ads::AdType adType, const std::string& adUnit) override;
    void InitializeRegistration() override {}
    void Show(int adEventId, AdResultCallback resultCallback) override;
    bool IsAdReady() const override { return true; }
    void Close() override {}
    bool IsRunning() const override { return false; }
    engine::DateTime GetWatchedTime() const override;

private:
    // Also the id of CommonInterstitial, so reading 0 does not tell whether a show has happened.
    int adEventId_ = 0;
    Pellora::Ads::AdType adType_ = Pellora::Ads::AdType::None;
    std::string adUnitId_;
};

// The reported kind is the one passed to Initialize, not the class: a banner object initialised as
// Reward answers Reward.
class MockUpBannerAdvertisement : public MockUpAdvertisement {};
class MockUpInterstitialAdvertisement : public MockUpAdvertisement {};
class MockUpRewardAdvertisement : public MockUpAdvertisement {};

}  // namespace Pellora::Ads
