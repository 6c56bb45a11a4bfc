/*
 * Stores what it is given and answers a show inside the call itself.
 */
#include "player/adverts/kit/MockUpAdvertisement.h"

#include "engine/io/Clock.h"

namespace Pellora::Ads {

void MockUpAdvertisement::Initialize(Pellora::Ads::AdType adType, const std::string& adUnit) {
    adType_ = adType;
    adUnitId_ = adUnit;
}

void MockUpAdvertisement::Show(int adEventId, AdResultCallback resultCallback) {
    // Stored before the callback runs, since that receives this advert and may ask for its id.
    adEventId_ = adEventId;
    if (resultCallback) resultCallback(true, false, this);
}

engine::DateTime MockUpAdvertisement::GetWatchedTime() const {
    return engine::Clock::Now();
}

}  // namespace Pellora::Ads
