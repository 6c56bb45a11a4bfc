#pragma once
// The capture record of a coin spend (VX_CONSUME).
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_ConsumeData : public FBAppEventData {
public:
    // Never set: the record sends the current level.
    int LV = 0;
    int B4_ZIREVU = 0;
    std::string LIFE;
    AppEventUtil::eConsumeOrigin CONSUME_ORIGIN = AppEventUtil::eConsumeOrigin::DAILY_SPIN;
    std::string CONSUME_AMT = "NULL";
    std::string MOVE_LEFT = "NULL";
    std::string GOAL_LEFT = "NULL";

    // The lives and coins now; the amounts start as "NULL" (the origin stays).
    void SetData();
    void SetOrigin(AppEventUtil::eConsumeOrigin origin) { CONSUME_ORIGIN = origin; }
    void SetAmt(int amt) { CONSUME_AMT = std::to_string(amt); }
    void SetMoveLeft(int move) { MOVE_LEFT = move == 0 ? "NULL" : std::to_string(move); }
    void SetGoalLeft(const std::string& text) { GOAL_LEFT = text; }
};
