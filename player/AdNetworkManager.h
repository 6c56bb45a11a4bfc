#pragma once
// The advert facade. It comes with the store and the adverts; what the play session, the popups and
// the scene roots call of it is declared here. A rewarded advert shows a neutral "later version"
// window and never reports success.
#include <functional>

#include "frame/MonoSingleton.h"
#include "services/AppEventManager.h"

class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
public:
    // Levels cleared since the last interstitial advert.
    int GameClearedCountForAD = 0;
    // The player's country shows interstitial adverts by its own rule ("IN", "ID", "PH").
    bool SelectedInterstitialCountryAD = false;

    void AdNetworkInit() {}
    void InitBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitalAd() {}
    // True when an interstitial advert was shown (or would have been); false when the pacing allows
    // none.
    bool ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy, bool) { return false; }
    // Shows a rewarded advert; onResult gets whether it was watched to the end. Until the advert
    // network exists the "later version" window opens and onResult(false) follows its close (at
    // once when it cannot open).
    void ShowRewardAVIAd(std::function<void(bool)> onResult);
};
