#pragma once
// What the two cross-promotion capture records hold: the lives and where the promotion was.
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEventCrossCapture : public FBAppEventData {
public:
    std::string LIFE;
    AppEventUtil::eCrossOrigin ORIGIN = AppEventUtil::eCrossOrigin::LOBBY_BANNER;

    void SetCapture(AppEventUtil::eCrossOrigin origin) {
        LIFE = LivesText();
        ORIGIN = origin;
    }
};
