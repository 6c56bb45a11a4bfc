/*
 * The constructor does not call SetData, so the sender has to before handing the record over.
 */
#pragma once
// The app-analytics record VX_AD_END.
#include "services/FBAppEvent.h"

class FBAppEvent_ADEnd : public FBAppEvent {
public:
    std::string_view LogName() const override { return "VX_AD_END"; }
    void SetData();
};
