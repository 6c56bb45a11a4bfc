/*
 * SetData reads the FBAppEvent_CrossClickData capture, not the one VX_CROSS uses.
 */
#pragma once
// The app-analytics record VX_CROSS_CLICK.
#include "services/FBAppEvent.h"

class FBAppEvent_CrossClick : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_CROSS_CLICK"; }
    void SetData();
};
