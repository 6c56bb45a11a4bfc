#pragma once
// The analytics event hub. Only the senders that other parts of the game call so far are
// declared; they send nothing yet.
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "frame/SceneType.h"
#include "level/BoosterType.h"

class AppEventTempBox;

class AppEventManager : public MonoSingleton<AppEventManager> {
public:
    // Where an advert or a shop was reached.
    ENGINE_NESTED_ENUM(AdAccessedBy, int, Life_Icon_from_Lobby = 0, No_more_life_Popup = 1,
                       No_more_life_Automatic_Popup = 2, BounsLevelBall_from_Lobby = 3,
                       BounsLevelBall_Automatic_Popup = 4, Levelball_from_Lobby = 5, GameStart_Automatic_Popup = 6,
                       Coin_Store_Popup = 7, Coin_Store_Automatic_Popup = 8, Coin_ADReward_Popup = 9,
                       AD_Booster_Icon_from_Ingame = 10, AD_Package_Popup = 11, AlienMessage = 12,
                       OneCoin_RewardAD_Retry_popup = 13, AD_Help_Popup = 14, Level_Result_Popup = 15,
                       LevelReward_Popup = 16, Guest_GameStartPopup_RankingUI = 17, LifeMessage = 18,
                       StepSpinPopup = 19, StepSpinTutorialPopup = 20, Level_Clear_Click_Next_Button = 21,
                       Game_Continue = 22, Game_Start_HV_Booster = 23, Game_Retry = 24, Game_Exit = 25, Game_Start = 26,
                       Game_Fail = 27, Game_Clear = 28, DailySpin = 29, DailyFreeCoin = 30, PreMoveBooster = 31,
                       First_Session_Game_Start = 32, Free_Gift = 33, Life_Store = 34, Etc = 35)

    // Why coins, lives or items were earned.
    ENGINE_NESTED_ENUM(ItemEarnedBy, int, Initial_Coin_for_New_Player = 0, Timed_Replenish__x__While_Gone = 1,
                       Timed_Replenish__x__While_Playing = 2, Free_Replenish__x__First_Time_No_More_Lives = 3,
                       Free_Lives_for_New_Player = 4, Free_Replenish = 5, Initial_Water_for_New_Player = 6,
                       Initial_Items_When_Unlocked = 7, Initial_Star_Candy_for_New_Player = 8, Level_Clear_Reward = 9,
                       Viral_Alien = 10, Daily_Bonus_Level_Reward = 11, Purchased_with_Real_Money = 12,
                       Purchased_with_Coins = 13, Bonus_Level_Reward = 14, Daily_Bonus = 15,
                       Daily_Bonus_Double_Watch_AD = 16, Event_Reward = 17, CS_Reward = 18, Fanpange_Reward = 19,
                       Welcome_Back_Bonus = 20, Become_a_Hero_Reward = 21, Facebook_Login_Reward = 22,
                       Daily_Spin_Bonus = 23, AD_Watching_Reward = 24, Package_Product = 25,
                       Fast_Level_Achievement_Reward = 26, Friends_Help = 27, Hard_Level_Reward = 28,
                       Metagame__x__Tree_Reward = 29, Rating_Reward = 30, OneCoin = 31, Step_Spin_Bonus = 32,
                       Reward_Life_Message = 33, Guest_Bonus = 34, Random_Box = 35, League = 36,
                       Second_Level_Clear_Reward = 37, Quest_Reward = 38, Quest_All_Clear_Reward = 39,
                       Step_Spin_Tutorial = 40, RandomBox = 41, Free_Coin = 42, CommonEventPack = 43,
                       Life_Reward_AD = 44, Other_Reward = 45)

    // What coins were spent on.
    ENGINE_NESTED_ENUM(CoinCategory, int, Null = 0, InGameItem = 1, Life = 2, Move = 3, DailySpin = 4,
                       PlayBonusGame = 5, EventPopup = 6, AutomaticPopup = 7, PreBooster = 8, DailyBonusLevel = 9,
                       RandomBox = 10, BonusBox = 11, CommonEventPack = 12, SeasonSpinEvent = 13, TreasureBox = 14)
    ENGINE_NESTED_ENUM(SessionStartedAs, int, Resumed = 0, Relaunched = 1, First_Launch = 2)

    // The one analytics scratch record of the process.
    static AppEventTempBox m_TempBox;

    void FirebaseSceneChangeEvent(SceneType currentScene, SceneType newScene);
    void FirebaseSceneShowEvent(SceneType currentScene);
    void FirebaseSceneHideEvent(SceneType currentScene);

    // Level start.
    void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStar,
                                int prevHighScore, bool isTry);
    void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);
    void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
    void SendAppEventShowIntetstitialAD(AdAccessedBy reason);
    void SendFirebaseAppEvent_LvStart(int level);

    // Level results.
    void SendAppEventLevelClear(int gid, int starPoint, int score, int remainMoveCount);
    void SendAppEventLevelFail(int gid, int starPoint, int score, int moveCount, const std::string& goalCounts);
    void SendAppEventLevelReset(int gid);
    void SendAppEventPopupLevelCleared();
    void SendAppEventMovePackPurchased(int gid, int price, int continueCount, int coinBefore, int coinAfter,
                                       const std::string& goalCounts);
    void SendAppEventCoinConsumed(int gid, int coinBefore, int coinAfter, const std::string& category,
                                  const std::string& text);
    void SendAppEventRandomBoxResult(int boxOrdinal, int gid, bool openedByCoin, int previousCoin, int itemIndex,
                                     int value);

    // The player's gains.
    void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem, int price,
                                      int prevNumOfItem);
    void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                ItemEarnedBy rewardEarnedBy);
    void SendFirebaseAppEvent_Get();

    // Sessions and the maker's other games. durationHour: the whole hours since the last session,
    // or -1 (first launch), -100 (no stored session time reads), -101 (the stored session end lies
    // in the future).
    void SendFirebaseAppEvent_AppOpen();
    void SendAppEventDailyPlayerStatus();
    void SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs);
    void SendAppEventPlayerADSource();
    void SendFirebaseAppEvent_Cross();
};

#include "services/AppEventTempBox.h"
