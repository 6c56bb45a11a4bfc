#pragma once
// The capture record of coins received (VX_GET).
#include <string>

#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_GetData : public FBAppEventData {
public:
    // Never set: the record sends the current level.
    int LV = 0;
    int B4_ZIREVU = 0;
    std::string LIFE;
    AppEventUtil::eGetOrigin GET_ORIGIN = AppEventUtil::eGetOrigin::DAILY_SPIN;
    int GET_AMT = 0;

    // The lives and coins now.
    void SetCaptureData();
    void SetOrigin(AppEventUtil::eGetOrigin origin) { GET_ORIGIN = origin; }
    // The origin of a reward, by why it was earned.
    void SetOrigin(AppEventManager::ItemEarnedBy earnedBy);
    void SetAmt(int amt) { GET_AMT = amt; }
};
