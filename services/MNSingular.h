#pragma once
// The second attribution service: advert impressions and purchases. Its scene object starts the
// SDK with the device id as the user id. Nothing is sent while the age gate marks a child.
#include <string>

#include "frame/MonoSingleton.h"
#include "services/AttributionPurchase.h"

class MNSingular : public MonoSingleton<MNSingular> {
public:
    void Start() override;
    void InitSingular();

    // where: "Interstitial" or "Rewarded".
    static void Send_AD_SingularEvent(const std::string& where);
    static void Send_IAP_SingulatEvent(const AttributionPurchase& purchase);
};
