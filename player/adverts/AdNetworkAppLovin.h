#pragma once
// The advert network over the ad mediation service: one banner, one interstitial unit and one
// rewarded unit, their ids and the service key taken from the build settings. It keeps one
// advert of each kind loaded, reloads after every show, and retries a failed load after a wait
// that doubles with each failure in a row (2 s, 4 s, ... up to 64 s). The service's events only
// set flags, which the facade reads once per frame through UpdateCheckState().
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "player/adverts/IAdNetwork.h"
#include "player/adverts/IAdvertSdk.h"

class AdNetworkAppLovin : public IAdNetwork {
public:
    // The longest retry wait is 2 to this power seconds.
    static constexpr int MAX_RETRY_EXPONENT = 6;

    // Retry waits run as delayed calls of owner (the facade) and end with it.
    AdNetworkAppLovin(std::unique_ptr<IAdvertSdk> sdk, engine::Component* owner);

    int rewardedRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    bool readyRewardedVideoClosed = false;
    bool readyRewardedVideoReward = false;
    bool readyInterstitalClosed = false;
    bool failRewardVideoReward = false;
    bool readyInterstitialDisplayed = false;
    // Never logged: the key and the unit ids are the build's.
    std::string MaxSdkKey, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId;
    // Called whenever an event left something for the next poll.
    std::function<void()> onStateChanged;

    bool IsSdkInitialized() const { return isSdkInitialized_; }
    IAdvertSdk* Sdk() const { return sdk_.get(); }
    // Seconds the next retry of a unit waits, after attempts failures in a row.
    static float RetryDelay(int attempts);

    void Init() override;
    void CreateBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialReady() override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo() override;
    bool IsRewardedVideoReady() override;
    AdNetworkState UpdateCheckState() override;

private:
    enum class Unit { Interstitial, Rewarded };
    void OnSdkInitialized();
    void RegisterInterstitialHandlers();
    void RegisterRewardedHandlers();
    // One retry waits per unit; a failure while one waits changes nothing.
    void Retry(Unit unit);
    void Changed();

    std::unique_ptr<IAdvertSdk> sdk_;
    engine::Ref<engine::Component> owner_;
    bool isSdkInitialized_ = false;
    bool initHandlerRegistered_ = false;
    bool unitHandlersRegistered_ = false;
    bool interstitialRetryWaiting_ = false;
    bool rewardedRetryWaiting_ = false;
    // Delayed calls check it, so none reaches an adapter that has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
