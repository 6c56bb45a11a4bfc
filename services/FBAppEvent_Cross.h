/*
 * SetData reads the FBAppEvent_CrossData capture, filled through SetCapture.
 */
#pragma once
// The app-analytics record VX_CROSS.
#include "services/FBAppEvent.h"

class FBAppEvent_Cross : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_CROSS"; }
    void SetData();
};
