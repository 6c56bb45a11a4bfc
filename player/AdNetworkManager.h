#pragma once
// The advert facade. It comes with the store and the adverts; what the play session and the scene
// roots call of it is declared here and shows nothing yet.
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
};
