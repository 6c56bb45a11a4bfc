#include "player/AdNetworkManager.h"

#include "frame/PopupService.h"

void AdNetworkManager::ShowRewardAVIAd(std::function<void(bool)> onResult) {
    auto fail = [onResult] {
        if (onResult) onResult(false);
    };
    PopupService* popups = PopupService::Installed();
    if (!popups || !popups->OpenNotice(PopupType::PopupComingSoon, fail)) fail();
}
