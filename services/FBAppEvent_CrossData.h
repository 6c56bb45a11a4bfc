#pragma once
// The capture record of a cross-promotion shown (VX_CROSS).
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_CrossData : public FBAppEventData {
public:
    std::string LIFE;
    AppEventUtil::eCrossOrigin ORIGIN = AppEventUtil::eCrossOrigin::LOBBY_BANNER;

    void SetCapture(AppEventUtil::eCrossOrigin origin) {
        LIFE = LivesText();
        ORIGIN = origin;
    }
};
