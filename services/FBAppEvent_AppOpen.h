/*
 * SetData adds two pairs to the common ones and needs no capture record.
 */
#pragma once
// The app-analytics record VX_APP_OPEN.
#include "services/FBAppEvent.h"

class FBAppEvent_AppOpen : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_APP_OPEN"; }
    void SetData();
};
