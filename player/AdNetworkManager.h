#pragma once
// The advert facade. It comes with the store and the adverts; what the play session and the scene
// roots call of it is declared here and shows nothing yet.
#include <functional>

#include "frame/MonoSingleton.h"
#include "services/AppEventManager.h"

class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
public:
    // Levels cleared since the last interstitial advert.
    int GameClearedCountForAD = 0;

    void AdNetworkInit() {}
    void InitBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitalAd() {}
    // Shows a rewarded advert; the completion gets whether it was watched to the end. No advert
    // network runs yet, so the completion is never called.
    void ShowRewardAVIAd(std::function<void(bool)>) {}
    // True when an interstitial advert was shown (or would have been); false when the pacing allows
    // none.
    bool ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy, bool) { return false; }
};
