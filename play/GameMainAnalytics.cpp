/*
 * Reports a finished level to the analytics managers and updates the session record in
 * AppEventTempBox. Win and loss send their own result events, then share the reshuffle event and
 * the finish record.
 */
#include "engine/io/PlayerPrefs.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/FBAppEvent_LvFinishData.h"

void GameMain::SendLevelEndEvents(bool cleared, GameFailResultReason reason, int stars, int movesLeft) {
    const MapData* level = MapData::main.get();
    // With no current level the events still go out, under level id 0.
    const int gid = level ? level->gid : 0;
    AppEventManager* events = AppEventManager::Instance();
    AppEventTempBox& record = AppEventManager::m_TempBox;
    record.didClearLastPlayedLevel = cleared ? 1 : 0;
    if (cleared) {
        ++record.sessionGameClearCount;
        events->SendAppEventLevelClear(gid, stars, score, movesLeft);
        events->SendAppEventLevelClearScore(gid, stars, score, movesLeft);
        events->SendAppEventCreateSpecialBlock(gid, true);
        events->SendAppEventMISCUnMatchedMove(reason, gid);
    } else {
        ++record.sessionGameFailCount;
        // A loss reports the raw StarPoint and moveCount; the stars and movesLeft arguments then
        // reach only the finish record below.
        events->SendAppEventLevelFail(gid, StarPoint, score, moveCount, countOfEachTargetCount);
        events->SendAppEventMISCUnMatchedMove(reason, gid);
        events->SendAppEventCreateSpecialBlock(gid, false);
    }
    events->SendAppEventShuffleOccurred(gid, cleared, shuffleOccurredCount);
    if (!cleared && reason == GameFailResultReason::Other && !record.IsFirstLevelFail)
        events->SendAppEventFirstTimeLevelFailed(gid);
    // Clears the streak in memory and in the saved preferences together; a loss changes neither
    // here.
    if (cleared) {
        record.countFailStreak = 0;
        engine::PlayerPrefs::SetInt("CountFailStreak", 0);
        engine::PlayerPrefs::SetInt("IsDecreasingLife", 0);
    }
    // The fields are set before RecordLv, and the final send runs even when GetData returns null.
    if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>()) {
        finish->SetMoveLeft(movesLeft);
        finish->SetStarGot(stars);
        if (!cleared) finish->SetGoalLeftData(GetGoalCount());
        finish->RecordLv(cleared);
    }
    events->SendFirebaseAppEvent_LvFinish();
}
