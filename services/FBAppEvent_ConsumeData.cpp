#include "services/FBAppEvent_ConsumeData.h"

#include "player/PlayerDataManager.h"
#include "services/AppEventCommonParameters.h"

void FBAppEvent_ConsumeData::SetData() {
    LIFE = LivesText();
    const PlayerDataManager* player = AppEventCommonParameters::Player();
    B4_ZIREVU = player ? player->Coin : 0;
    CONSUME_AMT = MOVE_LEFT = GOAL_LEFT = "NULL";
}
