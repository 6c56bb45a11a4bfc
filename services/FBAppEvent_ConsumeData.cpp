/*
 * Starts a new capture; SetAmt, SetMoveLeft and SetGoalLeft must follow it, since it resets their
 * fields to "NULL".
 */
#include "services/FBAppEvent_ConsumeData.h"

#include "services/AppEventCommonParameters.h"

void FBAppEvent_ConsumeData::SetData() {
    LIFE = LivesText();
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    B4_ZIREVU = player ? player->Coin : 0;
    CONSUME_AMT = MOVE_LEFT = GOAL_LEFT = "NULL";
}
