/*
 * Drives the advert service through load, show and reload, and turns its events into flags for a
 * polling caller. Init subscribes to the initialised event, whose handler makes the banner,
 * subscribes to the unit events and starts the first loads. From then on the event handlers set
 * flags, call onStateChanged where a poll is wanted, and start delayed reloads through Retry.
 * UpdateCheckState consumes the flags and reports at most one result per call.
 */
#include "player/adverts/AdNetworkAppLovin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "frame/BuildInfoSettings.h"

using engine::Debug;

AdNetworkAppLovin::AdNetworkAppLovin(std::unique_ptr<IAdvertSdk> sdk, engine::Component* owner)
    : sdk_(std::move(sdk)), owner_(owner) {
    const BuildInfoSettings* settings = BuildInfoSettings::Instance();
    MaxSdkKey = settings->AOSAdSDKKey();
    InterstitialAdUnitId = settings->AOSInterstitialAdID();
    RewardedAdUnitId = settings->AOSRewardAdID();
    BannerAdUnitId = settings->AOSBannerAdID();
}

// 2 to the power of attempts, with attempts held to 0..6: 1 gives 2 s, 3 gives 8 s, and 9 still
// gives 64 s.
float AdNetworkAppLovin::RetryDelay(int attempts) {
    return std::pow(2.0f, static_cast<float>(std::clamp(attempts, 0, MAX_RETRY_EXPONENT)));
}

void AdNetworkAppLovin::Changed() {
    if (onStateChanged) onStateChanged();
}

// Subscribes before Initialize because a service may raise the event inside that call, as
// NoAdvertSdk does. The flag keeps a second Init from subscribing twice.
void AdNetworkAppLovin::Init() {
    if (!initHandlerRegistered_) {
        initHandlerRegistered_ = true;
        sdk_->events().initialised.Subscribe([this] { OnSdkInitialized(); });
    }
    sdk_->Initialize(MaxSdkKey, owner_.get());
}

// The order matters: CreateBanner does nothing until isSdkInitialized_ is set, and the unit
// handlers must be in place before the first loads so that no answer is missed. A repeated
// initialised event makes the banner and asks for loads again, but does not subscribe again.
void AdNetworkAppLovin::OnSdkInitialized() {
    isSdkInitialized_ = true;
    CreateBanner();
    if (!unitHandlersRegistered_) {
        unitHandlersRegistered_ = true;
        RegisterInterstitialHandlers();
        RegisterRewardedHandlers();
    }
    RequestInterstitial();
    RequestRewardedVideo();
}

void AdNetworkAppLovin::RegisterInterstitialHandlers() {
    IAdvertSdk::Events& e = sdk_->events();
    e.interstitialLoaded.Subscribe([this] {
        Debug::Log("Interstitial loaded");
        // A load that succeeds ends the run of failures, so the next wait starts again at 2 s.
        interstitialRetryAttempt = 0;
    });
    e.interstitialLoadFailed.Subscribe([this](int code) {
        Debug::Log("Interstitial failed to load with error code: " + std::to_string(code));
        readyInterstitalClosed = true;
        Changed();
        Retry(Unit::Interstitial);
    });
    e.interstitialDisplayFailed.Subscribe([this](int code) {
        Debug::Log("Interstitial failed to display with error code: " + std::to_string(code));
        Retry(Unit::Interstitial);
    });
    e.interstitialDisplayed.Subscribe([this] {
        readyInterstitialDisplayed = true;
        Changed();
    });
    // The reload after a show also goes through Retry: with the count at 0 after the load, the
    // next advert is asked for 2 s later.
    e.interstitialHidden.Subscribe([this] {
        Debug::Log("Interstitial dismissed");
        Retry(Unit::Interstitial);
    });
}

void AdNetworkAppLovin::RegisterRewardedHandlers() {
    IAdvertSdk::Events& e = sdk_->events();
    e.rewardedLoadFailed.Subscribe([this](int code) {
        Debug::Log("Rewarded ad failed to load with error code: " + std::to_string(code));
        Retry(Unit::Rewarded);
    });
    e.rewardedLoaded.Subscribe([this] {
        Debug::Log("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    });
    e.rewardedDisplayFailed.Subscribe([this](int code) {
        Debug::Log("Rewarded ad failed to display with error code: " + std::to_string(code));
        // The facade showed the loading overlay for this video: it must hear that it failed.
        failRewardVideoReward = true;
        // UpdateCheckState looks at the failure flag only once this one is set, so a failed show
        // must set both.
        readyRewardedVideoClosed = true;
        Changed();
        Retry(Unit::Rewarded);
    });
    e.rewardedDisplayed.Subscribe([] { Debug::Log("Rewarded ad displayed"); });
    e.rewardedClicked.Subscribe([] { Debug::Log("Rewarded ad clicked"); });
    e.rewardedHidden.Subscribe([this] {
        readyRewardedVideoClosed = true;
        Debug::Log("Rewarded ad dismissed");
        Changed();
        Retry(Unit::Rewarded);
    });
    // Sets the closed flag as well, so the next poll reports Rewarded without waiting for the
    // hidden event.
    e.rewardedReceivedReward.Subscribe([this](const std::string&, int) {
        readyRewardedVideoClosed = true;
        readyRewardedVideoReward = true;
        Debug::Log("Rewarded ad received reward");
        Changed();
    });
}

// Counts the failure and books one delayed load for the unit. The first failure waits 2 s and the
// second 4 s; an event that comes while a wait is running neither raises the count nor books
// another load. With the owner gone there is nothing to run the delay, so no load is booked.
void AdNetworkAppLovin::Retry(Unit unit) {
    bool& waiting = unit == Unit::Interstitial ? interstitialRetryWaiting_ : rewardedRetryWaiting_;
    engine::Component* owner = owner_.get();
    if (waiting || !owner) return;
    int& attempts = unit == Unit::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    attempts = std::min(attempts + 1, MAX_RETRY_EXPONENT);
    waiting = true;
    // The delayed call belongs to the owner and may outlive this adapter. A weak pointer lets it
    // see that without keeping alive_ alive.
    std::weak_ptr<bool> alive = alive_;
    owner->Invoke(
        [this, alive, unit] {
            if (alive.expired()) return;
            if (unit == Unit::Interstitial) {
                // Cleared before the request, so a failure reported during that call can book the
                // next retry.
                interstitialRetryWaiting_ = false;
                RequestInterstitial();
            } else {
                rewardedRetryWaiting_ = false;
                RequestRewardedVideo();
            }
        },
        RetryDelay(attempts));
}

// Removes an earlier banner under the same id first. A failed removal is logged, and the new
// banner is still created and shown.
void AdNetworkAppLovin::CreateBanner() {
    if (!isSdkInitialized_) return;
    if (!sdk_->DestroyBanner(BannerAdUnitId)) Debug::LogError("Banner is not exist");
    sdk_->CreateBanner(BannerAdUnitId);
    sdk_->ShowBanner(BannerAdUnitId);
}

void AdNetworkAppLovin::ShowBanner() {
    sdk_->ShowBanner(BannerAdUnitId);
}

void AdNetworkAppLovin::HideBanner() {
    sdk_->HideBanner(BannerAdUnitId);
}

void AdNetworkAppLovin::DestroyBanner() {
    sdk_->DestroyBanner(BannerAdUnitId);
}

void AdNetworkAppLovin::RequestInterstitial() {
    sdk_->LoadInterstitial(InterstitialAdUnitId);
}

// When no advert is ready this call shows nothing and only asks for one; the caller has to call
// again later.
void AdNetworkAppLovin::ShowInterstitial() {
    if (sdk_->IsInterstitialReady(InterstitialAdUnitId))
        sdk_->ShowInterstitial(InterstitialAdUnitId);
    else
        RequestInterstitial();
}

bool AdNetworkAppLovin::IsInterstitialReady() {
    return sdk_->IsInterstitialReady(InterstitialAdUnitId);
}

void AdNetworkAppLovin::RequestRewardedVideo() {
    sdk_->LoadRewardedAd(RewardedAdUnitId);
}

void AdNetworkAppLovin::ShowRewardedVideo() {
    if (!sdk_->IsRewardedAdReady(RewardedAdUnitId)) return;
    // Drops a failure left from an earlier show, so it cannot be reported as the result of this
    // one.
    failRewardVideoReward = false;
    sdk_->ShowRewardedAd(RewardedAdUnitId);
}

bool AdNetworkAppLovin::IsRewardedVideoReady() {
    return sdk_->IsRewardedAdReady(RewardedAdUnitId);
}

// A rewarded result comes before an interstitial one. If both are waiting, the first call returns
// the rewarded state and leaves readyInterstitialDisplayed for the next call, so the caller should
// poll until it gets None.
AdNetworkState AdNetworkAppLovin::UpdateCheckState() {
    if (readyRewardedVideoClosed) {
        readyRewardedVideoClosed = false;
        // Failure wins over a reward, and both flags are cleared so neither leaks into the next
        // video. No load is asked for here because the display-failed handler has already gone
        // through Retry.
        if (failRewardVideoReward) {
            failRewardVideoReward = false;
            readyRewardedVideoReward = false;
            return AdNetworkState::Failed;
        }
        RequestRewardedVideo();
        // If the reward and the hidden event both came before this poll, they merge into a single
        // Rewarded; with no reward flag the result is Closed.
        if (readyRewardedVideoReward) {
            readyRewardedVideoReward = false;
            return AdNetworkState::Rewarded;
        }
        return AdNetworkState::Closed;
    }
    if (readyInterstitalClosed) {
        RequestInterstitial();
        readyInterstitalClosed = false;
    }
    if (readyInterstitialDisplayed) {
        readyInterstitialDisplayed = false;
        return AdNetworkState::InterstitialDisplayed;
    }
    return AdNetworkState::None;
}
