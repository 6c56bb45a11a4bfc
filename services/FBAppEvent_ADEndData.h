#pragma once
// The capture record of an advert's end (VX_AD_END).
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_ADEndData : public FBAppEventData {
public:
    std::string LIFE;
    int AFTER_ZIREVU = 0;
    int GOT_ZIREVU = 0;
    AppEventUtil::eADType TYPE = AppEventUtil::eADType::INTERSTITIAL;

    // The lives now; the coins start at 0 (the kind stays).
    void SetCapture() {
        LIFE = LivesText();
        AFTER_ZIREVU = GOT_ZIREVU = 0;
    }
    void SetZirevu(int gotJewel, int afterJewel) {
        GOT_ZIREVU = gotJewel;
        AFTER_ZIREVU = afterJewel;
    }
    void SetADType(AppEventUtil::eADType type) { TYPE = type; }
};

// A rewarded advert's end that gave no coins: its capture, then its record.
void SendAdvertEnd(AppEventUtil::eADType type);
