#pragma once
// The capture record of one level from its start to its end. The record comes with the analytics;
// what the level start fills is declared here and records nothing yet.
#include <string>

#include "services/FBAppEventData.h"

class FBAppEvent_LvFinishData : public FBAppEventData {
public:
    // Starts the record for a level.
    void SetCapture(int) {}
    // A pre-level booster applied, by its item code.
    void AddPreBoosterUsed(const std::string&) {}
};
