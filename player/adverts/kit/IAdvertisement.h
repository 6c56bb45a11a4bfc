/*
 * Separates one advert from the service that finds adverts by slot id, so callers deal in ids and
 * hear the result of a show through a callback. The service is given the kind and unit of each
 * slot by Register, and Show then needs the id alone.
 */
#pragma once
// The service kit's advertising contract: one advert of a registered advert slot, and the
// service that keeps the slots.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/io/DateTime.h"

namespace Pellora::Ads {

ENGINE_ENUM(AdType, int, None = 0, Interstitial = 1, Reward = 2, Banner = 3)
// The kit's advert slot ids.
ENGINE_ENUM(AdEventType, int, CommonInterstitial = 0, CommonReward = 1, CommonBanner = 2)

class IAdvertisement;
// (shown, second flag, the advert or null).
using AdResultCallback = std::function<void(bool, bool, IAdvertisement*)>;

class IAdvertisement {
public:
    // Adverts are owned and deleted through this base, so the destructor has to be virtual.
    virtual ~IAdvertisement() = default;
    virtual int AdEventId() const = 0;
    // The method hides the enum of the same name inside the class, which is why the type is
    // written with its namespace here and in Initialize.
    virtual Pellora::Ads::AdType AdType() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Initialize(Pellora::Ads::AdType adType, const std::string& adUnit) = 0;
    virtual void InitializeRegistration() = 0;
    // The callback may be empty, so implementations check it before calling.
    virtual void Show(int adEventId, AdResultCallback resultCallback) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;
    virtual engine::DateTime GetWatchedTime() const = 0;
};

class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;
    virtual void AddOnInitializedEvent(std::function<void()> handler) = 0;
    virtual void RemoveOnInitializedEvent() = 0;
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(int adEventId) const = 0;
    virtual void Register(int adEventId, Pellora::Ads::AdType adsType, const std::string& adUnit) = 0;
    virtual void InitializeRegistration() = 0;
    virtual void Show(int adEventId, AdResultCallback resultCallback) = 0;
    virtual void CloseBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    // None stands for an id without an advert.
    virtual Pellora::Ads::AdType GetAdType(int adEventId) const = 0;
    virtual std::pair<float, float> GetBannerSize() const = 0;
    virtual engine::DateTime GetWatchedTime(int adEventId) const = 0;
};

}  // namespace Pellora::Ads
