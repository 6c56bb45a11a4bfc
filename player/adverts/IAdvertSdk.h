#pragma once
// The ad mediation service as the advert network uses it: initialised with a key, a banner at
// the bottom of the screen, and interstitial and rewarded adverts that are loaded, checked and
// shown by advert unit id. What happens is told through the events, on the main thread.
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Component;
}

class IAdvertSdk {
public:
    struct Events {
        engine::Event<> initialised;
        engine::Event<> interstitialLoaded;
        engine::Event<int> interstitialLoadFailed;
        engine::Event<int> interstitialDisplayFailed;
        engine::Event<> interstitialDisplayed;
        engine::Event<> interstitialHidden;
        engine::Event<int> rewardedLoadFailed;
        engine::Event<> rewardedLoaded;
        engine::Event<int> rewardedDisplayFailed;
        engine::Event<> rewardedDisplayed;
        engine::Event<> rewardedClicked;
        engine::Event<> rewardedHidden;
        // The reward's label and amount.
        engine::Event<const std::string&, int> rewardedReceivedReward;
    };

    virtual ~IAdvertSdk() = default;
    Events& events() { return events_; }

    // Answers with the initialised event. Delayed answers run as delayed calls of host and end
    // with it.
    virtual void Initialize(const std::string& sdkKey, engine::Component* host) = 0;
    // Bottom centre, on an opaque black strip.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // False when a banner there could not be destroyed.
    virtual bool DestroyBanner(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

private:
    Events events_;
};
