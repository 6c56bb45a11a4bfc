/*
 * Names the level-finish event and declares the filling of its parameters.
 */
#pragma once
// The app-analytics record VX_LV_FINISH.
#include "services/FBAppEvent.h"

class FBAppEvent_LvFinish : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_LV_FINISH"; }
    void SetData();
};
