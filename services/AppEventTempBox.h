#pragma once
// The analytics scratch record of the process. Only the fields written or read so far are declared.
#include <numeric>
#include <vector>

#include "engine/io/Clock.h"
#include "services/AppEventManager.h"

class AppEventTempBox {
public:
    // Per level.
    // Set at every level start (the record is made before any clock source is chosen).
    engine::DateTime dateTimeGameStart;
    std::vector<BoosterType> listUsedBoosterOrder;
    int totalCollectCount = 0;
    int gameContinueCount = 0;
    int NumOfItemsAlreadyUsedInLevel = 0;
    BoosterType itemTypeUsedRightBefore = BoosterType::NONE;
    // Swaps that made no line.
    int GameUnMatchedMoveBlockCount = 0;
    int UsedMoveCount = 0;
    // Special pieces made by the player's own swaps.
    int howManyMakeBlock2x2 = 0;
    int howManyMakeBlock3x3 = 0;
    int howManyMakeBlock4x1 = 0;
    int howManyMakeBlock5x1 = 0;
    int GetTokenCountInLevel = 0;
    bool CompleteToGetToken = false;

    // Per session.
    int sessionGamePlayCount = 0;

    // Context.
    AppEventManager::AdAccessedBy adAccessedBy = AppEventManager::AdAccessedBy::Etc;
    AppEventManager::CoinCategory coinCategory = AppEventManager::CoinCategory::Null;
    AppEventManager::SessionStartedAs remotePushAs = AppEventManager::SessionStartedAs::Relaunched;

    // Nothing writes these.
    int prevGamePlayCount = 0;
    int prevGameClearCount = 0;
    int prevGameFailCount = 0;
    int prevGameStar = 0;
    int prevGameBestScore = 0;
    // Whether the device id stands in for the advertising id: 0 not known, 1 yes, -1 no.
    int isUseDeviceIDForADID = 0;
    // On the level's first move: 0, then 1 when the swap is the board's tutorial move, -1 when not.
    int didAreaTutorialPlay = 0;

    // The per-level values start afresh.
    void InitGamePlay() {
        dateTimeGameStart = engine::Clock::Now();
        listUsedBoosterOrder.clear();
        totalCollectCount = gameContinueCount = NumOfItemsAlreadyUsedInLevel = GameUnMatchedMoveBlockCount = 0;
        howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
        UsedMoveCount = GetTokenCountInLevel = 0;
        itemTypeUsedRightBefore = BoosterType::NONE;
        CompleteToGetToken = false;
    }
    // The level's goal totals.
    template <typename Counts>
    void SetTotalCollectCount(const Counts& countOfEachTargetCount) {
        totalCollectCount = std::accumulate(std::begin(countOfEachTargetCount), std::end(countOfEachTargetCount), 0);
    }
};
