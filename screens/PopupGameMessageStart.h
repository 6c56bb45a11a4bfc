#pragma once
// The goal message shown at a level start: the level's goals and, for some players, a button that
// adds 3 moves to the first board for a rewarded advert.
#include <string>

#include "play/GameMain.h"
#include "screens/PopupGameMessage.h"

namespace engine {
class Transform;
}

class PopupGameMessageStart : public PopupGameMessage {
public:
    // The player watched a rewarded advert for extra moves in the level-start flow.
    static inline bool& GetMoveCountByAD = GameMain::movesByAdvert;
    // Template name of one goal widget.
    std::string PrefabCollect;
    engine::Ref<engine::Transform> TargetList;
    engine::Ref<engine::Text> TextTreasureCountForDailyBonusLevel;
    engine::Ref<engine::GameObject> ObjAddMoveCountByAD;

    void Start() override;
    void OnPressButtonAddMoveCountByAD();
    // The advert's result.
    void OnRewardAdvertResult(bool success);
    // Whether the advert button is offered: a losing streak on the current level, never paid,
    // level 150 or above.
    static bool OffersAdvert(int lastLevelStreakFailCount, int payCount, int gid, int currentLevelNo);

private:
    void BuildGoalList();
};
