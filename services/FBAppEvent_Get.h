#pragma once
// The app-analytics record VX_GET.
#include "services/FBAppEvent.h"

class FBAppEvent_Get : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_GET"; }
    void SetData();
};
