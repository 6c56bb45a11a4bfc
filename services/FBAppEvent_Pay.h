#pragma once
// The app-analytics record VX_PAY.
#include "services/FBAppEvent.h"

class FBAppEvent_Pay : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_PAY"; }
    void SetData();
};
