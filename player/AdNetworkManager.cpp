#include "player/AdNetworkManager.h"

#include "ui/PopupManager.h"

void AdNetworkManager::ShowRewardAVIAd(std::function<void(bool)> onResult) {
    auto fail = [onResult] {
        if (onResult) onResult(false);
    };
    if (!PopupManager::Instance()->Open(PopupType::PopupComingSoon, true, fail, {}, {}, false, false, true)) fail();
}
