/*
 * Maps slot ids to adverts it owns and passes each show to the advert found. Show and GetAdType
 * treat an unregistered id and an empty slot alike.
 */
#include "player/adverts/kit/MockUpAdvertisementService.h"

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "player/adverts/kit/MockUpAdvertisement.h"

namespace Pellora::Ads {

void MockUpAdvertisementService::AddOnInitializedEvent(std::function<void()> handler) {
    if (handler) onInitialized_.push_back(std::move(handler));
}

void MockUpAdvertisementService::Initialize() {
    // Moved out first so that a handler can add another without disturbing the loop; the new one
    // waits for the next Initialize. The clear is needed because a moved-from vector has no
    // promised content.
    auto handlers = std::move(onInitialized_);
    onInitialized_.clear();
    for (const auto& handler : handlers) handler();
}

void MockUpAdvertisementService::Register(int adEventId, Pellora::Ads::AdType adsType, const std::string& adUnit) {
    // An empty slot counts as registered: after id 7 is registered as None, registering it as
    // Banner changes nothing.
    if (adsTable_.contains(adEventId)) return;
    std::unique_ptr<IAdvertisement> advert;
    switch (adsType) {
        case AdType::Interstitial:
            advert = std::make_unique<MockUpInterstitialAdvertisement>();
            break;
        case AdType::Reward:
            advert = std::make_unique<MockUpRewardAdvertisement>();
            break;
        case AdType::Banner:
            advert = std::make_unique<MockUpBannerAdvertisement>();
            break;
        default:
            engine::Debug::LogError(
                engine::Format("There is no type for {0}!\nadUnit : {1}", engine::EnumName(adsType), adUnit));
            break;
    }
    if (advert) advert->Initialize(adsType, adUnit);
    // For an unknown type this stores null, so lookups must test the pointer as well as the
    // iterator.
    adsTable_[adEventId] = std::move(advert);
}

void MockUpAdvertisementService::Show(int adEventId, AdResultCallback resultCallback) {
    const auto it = adsTable_.find(adEventId);
    if (it != adsTable_.end() && it->second) {
        it->second->Show(adEventId, std::move(resultCallback));
        return;
    }
    // The caller still gets an answer, with no advert to look at.
    if (resultCallback) resultCallback(false, false, nullptr);
}

Pellora::Ads::AdType MockUpAdvertisementService::GetAdType(int adEventId) const {
    const auto it = adsTable_.find(adEventId);
    return it != adsTable_.end() && it->second ? it->second->AdType() : AdType::None;
}

engine::DateTime MockUpAdvertisementService::GetWatchedTime(int) const {
    return engine::Clock::Now();
}

}  // namespace Pellora::Ads
