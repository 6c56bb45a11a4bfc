#pragma once
// The capture record of coins received. The record comes with the analytics; what the player's
// rewards fill is declared here and records nothing yet.
#include "services/AppEventManager.h"
#include "services/FBAppEventData.h"

class FBAppEvent_GetData : public FBAppEventData {
public:
    void SetCaptureData() {}
    void SetOrigin(AppEventManager::ItemEarnedBy) {}
    void SetAmt(int) {}
};
