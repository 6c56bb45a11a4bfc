/*
 * Holds the advert network, passes the game's requests to it and learns the outcome by polling.
 * AdNetworkInit has to run before an advert can show; until then the banner calls do nothing. A
 * request stores what its outcome will need, such as the close handler or the place that asked,
 * and Update later fetches the network's state for Handle. Update sleeps when there is nothing to
 * report, and the network's onStateChanged callback wakes it.
 */
#include "player/AdNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "frame/LoadingOverlay.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "player/adverts/AdNetworkAppLovin.h"
#include "player/adverts/NoAdvertSdk.h"
#include "services/AdjustManager.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/MNSingular.h"

using engine::Debug;

namespace {
// A static inside a function is built on first use, so the factory can be set without regard to
// the order in which files initialize their statics.
AdNetworkManager::SdkFactory& Factory() {
    static AdNetworkManager::SdkFactory factory;
    return factory;
}
}  // namespace

void AdNetworkManager::SetAdvertSdkFactory(SdkFactory factory) {
    Factory() = std::move(factory);
}

void AdNetworkManager::AdNetworkInit() {
    if (isInit) return;
    // An unset factory and one that returns null both end in NoAdvertSdk, so the network is given
    // an SDK object either way.
    std::unique_ptr<IAdvertSdk> sdk = Factory() ? Factory()() : nullptr;
    if (!sdk) sdk = std::make_unique<NoAdvertSdk>();
    auto network = std::make_unique<AdNetworkAppLovin>(std::move(sdk), this);
    engine::Ref<AdNetworkManager> self(this);
    // The callback only wakes the poll and leaves the state for Update; it tests the Ref before
    // using the manager.
    network->onStateChanged = [self] {
        if (self) self->WakeUpdates();
    };
    adNetwork_ = std::move(network);
    adCheckTime = engine::Time::unscaledTime();
    adNetwork_->Init();
    isInit = true;
    WakeUpdates();
}

void AdNetworkManager::InitBanner() {
    if (adNetwork_) adNetwork_->CreateBanner();
}

void AdNetworkManager::ShowBanner() {
    if (adNetwork_) adNetwork_->ShowBanner();
}

void AdNetworkManager::HideBanner() {
    if (adNetwork_) adNetwork_->HideBanner();
}

void AdNetworkManager::DestoryBanner() {
    if (adNetwork_) adNetwork_->DestroyBanner();
}

bool AdNetworkManager::ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy adAccessedBy, bool force) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    ServerDataTable* options = ServerDataTable::Instance();
    // For these countries a player past level 9 who has never paid needs just one cleared level.
    // The value is written to the shared ServerDataTable, not to a local copy.
    if (player->CurrentLevelNo > 9 && player->PayCount == 0 && SelectedInterstitialCountryAD)
        options->InterstitalGameClearCount = 1;
    const int count = options->InterstitalGameClearCount;
    const float now = engine::Time::unscaledTime();
    // Refuses only when all three conditions hold. With a count of 3, one cleared level and 100
    // seconds give false, while one cleared level and 180 seconds go ahead.
    if (GameClearedCountForAD < count && !force && now - adCheckTime < SHOW_INTERSTITIALAD_TIME) return false;
    GameClearedCountForAD = 0;
    adCheckTime = now;
    if (!adNetwork_) return true;
    // The impression is reported when the network says the advert showed, not when it is asked
    // for: with none loaded this only asks for one.
    interstitialAccessedBy_ = adAccessedBy;
    adNetwork_->ShowInterstitial();
    return true;
}

void AdNetworkManager::ShowInterstitalAd() {
    if (!adNetwork_) return;
    if (adNetwork_->IsInterstitialReady())
        adNetwork_->ShowInterstitial();
    else
        adNetwork_->RequestInterstitial();
}

void AdNetworkManager::ShowRewardAVIAd(std::function<void(bool)> closeHandler) {
    eventAdClose = std::move(closeHandler);
    if (!adNetwork_) return;
    if (!adNetwork_->IsRewardedVideoReady()) {
        adNetwork_->RequestRewardedVideo();
        return;
    }
    // The overlay goes up before the video starts, and Handle takes it down on Closed, Failed or
    // Rewarded.
    LoadingOverlay::Show();
    AdjustManager::AppEventLog(AdjustLogType::RewardAdsImpression);
    MNSingular::Send_AD_SingularEvent("Rewarded");
    adNetwork_->ShowRewardedVideo();
}

void AdNetworkManager::ResetAdTime() {
    adCheckTime = engine::Time::unscaledTime();
    GameClearedCountForAD = 0;
}

void AdNetworkManager::Update() {
    if (!isInit || !adNetwork_) {
        SleepUpdates();
        return;
    }
    // Any state but None keeps the poll awake, so the next frame asks again.
    const AdNetworkState state = adNetwork_->UpdateCheckState();
    // Nothing left to tell: the network's next event wakes the poll.
    if (state == AdNetworkState::None) SleepUpdates();
    Handle(state);
}

void AdNetworkManager::Handle(AdNetworkState state) {
    switch (state) {
        // Closed only lifts the overlay; the close handler gets its answer from Failed or
        // Rewarded.
        case AdNetworkState::Closed:
            LoadingOverlay::Hide();
            Debug::Log("HandleOnAdClosed event received.");
            break;
        case AdNetworkState::Failed:
            Debug::Log("The ad failed to be shown.");
            LoadingOverlay::Hide();
            if (eventAdClose) eventAdClose(false);
            break;
        case AdNetworkState::Rewarded:
            LoadingOverlay::Hide();
            if (eventAdClose) eventAdClose(true);
            break;
        case AdNetworkState::InterstitialDisplayed:
            if (const auto accessedBy = interstitialAccessedBy_) {
                // Cleared before reporting, so one request counts one impression, and a display
                // with no stored request reports nothing.
                interstitialAccessedBy_.reset();
                AppEventManager::Instance()->SendAppEventShowIntetstitialAD(*accessedBy);
                SendAdvertEnd(AppEventUtil::eADType::INTERSTITIAL);
                AdjustManager::AppEventLog(AdjustLogType::InterstitialAdsImpression);
                MNSingular::Send_AD_SingularEvent("Interstitial");
            }
            break;
        case AdNetworkState::None:
            break;
    }
}

void AdNetworkManager::OnDestroy() {
    DestoryBanner();
}
