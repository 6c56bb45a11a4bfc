#pragma once
// The analytics scratch record of the process: values the events need that no other part of the
// game keeps. Per-level values start afresh at every level start, session values count from the
// start of the process, and the context fields are set by the caller just before an event or a
// shop opens. Nothing of it is stored except the counters the hub loads at its start.
#include <numeric>
#include <vector>

#include "engine/io/Clock.h"
#include "services/AppEventManager.h"

class AppEventTempBox {
public:
    // The record is made before any clock source is chosen: its times are set to the local time
    // when the hub starts (StampTimes).
    void StampTimes() {
        const engine::DateTime now = engine::Clock::Now();
        dateTimeGameStart = dateTimeSpendStart = PurchaseFunnelStepElapsedTime = dateTimeLoadGame = now;
    }

    // Per level.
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
    int sessionGameClearCount = 0;
    int sessionGameFailCount = 0;
    int TotalSpentCoin = 0;
    int TotalSpendInGameItemsCount = 0;
    engine::DateTime dateTimeSpendStart;
    engine::DateTime PurchaseFunnelStepElapsedTime;
    int countFailStreak = 0;
    bool IsFirstLevelFail = false;
    bool IsFirstLifeZero = false;
    // 1 after a clear, 0 after a loss or a quit, -1 before the first level.
    int didClearLastPlayedLevel = -1;
    // 1 a retry from the pause menu, -1 an exit from it, 0 an ordinary loss.
    int didPlayerQuit = 0;

    // Context.
    AppEventManager::CoinCategory coinCategory = AppEventManager::CoinCategory::Null;
    AppEventManager::AdAccessedBy adAccessedBy = AppEventManager::AdAccessedBy::Etc;
    AppEventManager::CoinPurchasedProductType coinProductType =
        AppEventManager::CoinPurchasedProductType::Regular_Coin_Pack;
    AppEventManager::StageClearPopupClosedAction stageClearedPopupClosedAction =
        AppEventManager::StageClearPopupClosedAction::None;
    bool AutoDailyRewardPopup = false;
    bool isPurchaseInGameOver = false;
    bool forceUpdate = false;
    bool isOpenedUpdatePopup = false;

    // Social login context.
    AppEventManager::FacebookLoginFromWhere fbLoginWhere = AppEventManager::FacebookLoginFromWhere::ETC;
    AppEventManager::GetPermissionAccessedBy permissionAccessedBy = AppEventManager::GetPermissionAccessedBy::ETC;
    bool permissionUserFriends = false;
    bool permissionPublishActions = false;
    engine::DateTime dateTimeLoadGame;
    AppEventManager::SessionStartedAs remotePushAs = AppEventManager::SessionStartedAs::Relaunched;
    int loggedInType = 0;
    int isExistFacebookAcount = 0;
    int isExistPlayerAccount = 0;

    // Loaded from the stored settings at the hub's start; read by nothing else.
    int DungeonOpenCount = 0;
    int FirstGetTokenTime = 0;
    bool TokenCountSwitch = false;
    int LevelCountForTokenTime = 0;
    int DungeonLevelPlayCount = 0;
    int DungeonLevelFailCount = 0;
    int MidRewardCountInDungeon = 0;
    int MidRewardCountInEvent = 0;
    int MidRewardFailedCount = 0;

    // Nothing writes these; the events read them as they are.
    int prevGamePlayCount = 0;
    int prevGameClearCount = 0;
    int prevGameFailCount = 0;
    int prevGameStar = 0;
    int prevGameBestScore = 0;
    AppEventManager::LifeAccessedBy askLifeAccessedBy = AppEventManager::LifeAccessedBy::Etc;
    AppEventManager::LifeAccessedBy sendLifeAccessedBy = AppEventManager::LifeAccessedBy::Etc;
    // Whether the device id stands in for the advertising id: 0 not known, 1 yes, -1 no.
    int isUseDeviceIDForADID = 0;
    int prevBonusGamePlayCount = 0;
    int prevBonusGameClearedCount = 0;
    int prevBonusGameFailCount = 0;
    int prevBonusGameStar = 0;
    int prevBonusGameBestScore = 0;
    int levelRankWithFriends = 0;
    int lastRewardCount = 0;
    int lastRewardItemIndex = 0;
    int inviteActionType = 0;
    // On the level's first move: 0, then 1 when the swap is the board's tutorial move, -1 when not.
    int didAreaTutorialPlay = 0;
    AppEventManager::MetaGameAccessedBy metaGameAccessedBy = AppEventManager::MetaGameAccessedBy::Lobby_Icon;
    bool AutoStepSpinPopup = false;
    bool isRewaredFacebookLoginReward = false;
    bool isThisLevelClearedBefore = false;
    bool IsUsedRetryChance = false;
    bool firstSessionFailCheck = true;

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
