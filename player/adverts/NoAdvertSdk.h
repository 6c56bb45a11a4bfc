#pragma once
// The advert service of a build without adverts: it initialises, and nothing it is asked to
// load ever arrives, so no advert is ever ready or shown.
#include "player/adverts/IAdvertSdk.h"

class NoAdvertSdk : public IAdvertSdk {
public:
    void Initialize(const std::string&, engine::Component*) override { events().initialised.Invoke(); }
    void CreateBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    bool DestroyBanner(const std::string&) override { return true; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&) override {}
};
