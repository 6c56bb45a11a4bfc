/*
 * Names the level-start event and fills it with the level passed in and the test flag.
 */
#pragma once
// The app-analytics record VX_LV_START.
#include "services/FBAppEvent.h"

class FBAppEvent_LvStart : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_LV_START"; }
    void SetData(int level) {
        _params.Set("LV", level);
        _params.Set("IS_TEST", IsTest());
    }
};
