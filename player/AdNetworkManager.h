#pragma once
// The advert facade: the only object the game talks to about adverts. It starts the advert
// network once, shows and hides the banner, decides whether an interstitial advert is due
// (by cleared levels, by a 180 s clock, or forced), plays rewarded videos for the screens that
// offer a reward and tells the screen how the video ended. It polls the network once a frame
// while the network has something to tell; the network never calls it.
#include <functional>
#include <memory>
#include <optional>

#include "frame/MonoSingleton.h"
#include "player/adverts/IAdNetwork.h"
#include "player/adverts/IAdvertSdk.h"
#include "services/AppEventManager.h"

class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
public:
    using SdkFactory = std::function<std::unique_ptr<IAdvertSdk>()>;
    // Which advert service a network started from now on runs on; empty: none, so no advert
    // ever loads.
    static void SetAdvertSdkFactory(SdkFactory factory);

    static constexpr float SHOW_INTERSTITIALAD_TIME = 180.0f;

    // Levels cleared since the last interstitial advert.
    int GameClearedCountForAD = 0;
    // The player's country shows interstitial adverts by its own rule ("IN", "ID", "PH").
    bool SelectedInterstitialCountryAD = false;
    // The close handler of the last rewarded video asked for.
    std::function<void(bool)> eventAdClose;
    bool isInit = false;
    // Unscaled seconds since start when the interstitial clock last restarted.
    float adCheckTime = 0;

    IAdNetwork* adNetwork() const { return adNetwork_.get(); }

    // Starts the network, once per process.
    void AdNetworkInit();
    void InitBanner();
    void ShowBanner();
    void HideBanner();
    void DestoryBanner();
    // The paced interstitial: true when one was started (or would have been, with no network
    // yet); false when the pacing allows none.
    bool ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy adAccessedBy, bool force);
    // Unpaced: shows a loaded interstitial or asks for one.
    void ShowInterstitalAd();
    // Plays a rewarded video when one is ready (behind the loading overlay); closeHandler gets
    // true when it was watched to the end and false when it could not be shown. A video that
    // is not ready is only asked for, and the handler hears nothing.
    void ShowRewardAVIAd(std::function<void(bool)> closeHandler);
    // Restarts the interstitial clock and the cleared-level count (after every purchase).
    void ResetAdTime();

    // Runs each frame while the network has something to tell: handles what it reports.
    void Update() override;
    // Runs when the facade goes: the banner goes with it.
    void OnDestroy() override;

private:
    void Handle(AdNetworkState state);

    std::unique_ptr<IAdNetwork> adNetwork_;
    // Where the interstitial waiting for its display was asked for.
    std::optional<AppEventManager::AdAccessedBy> interstitialAccessedBy_;
};
