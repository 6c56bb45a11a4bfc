#pragma once
// The advert network as the advert facade drives it: one banner, one interstitial unit and one
// rewarded unit, and a state the facade polls. Results arrive as state, never as calls into the
// facade.
#include "engine/core/EnumNames.h"

// What the network reports when polled: nothing, a rewarded video closed without its reward, a
// rewarded video that failed, one that earned its reward, or an interstitial that showed.
ENGINE_ENUM(AdNetworkState, int, None = 0, Closed = 1, Failed = 2, Rewarded = 3, InterstitialDisplayed = 4)

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Init() = 0;
    virtual void CreateBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Called once per frame; reads and clears what the network's events left. None: nothing is
    // left to tell until the next event.
    virtual AdNetworkState UpdateCheckState() = 0;
};
