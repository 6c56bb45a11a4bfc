#pragma once
// The capture record of a click on a cross-promotion (VX_CROSS_CLICK).
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_CrossClickData : public FBAppEventData {
public:
    std::string LIFE;
    AppEventUtil::eCrossOrigin ORIGIN = AppEventUtil::eCrossOrigin::LOBBY_BANNER;

    void SetCapture(AppEventUtil::eCrossOrigin origin) {
        LIFE = LivesText();
        ORIGIN = origin;
    }
};
