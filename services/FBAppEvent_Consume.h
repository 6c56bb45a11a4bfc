/*
 * SetData reads the spend's capture, so that has to be filled beforehand.
 */
#pragma once
// The app-analytics record VX_CONSUME.
#include "services/FBAppEvent.h"

class FBAppEvent_Consume : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_CONSUME"; }
    void SetData();
};
