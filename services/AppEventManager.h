/*
 * Defines the vocabulary of the analytics events and the calls that report them. The enumerations
 * are more than numbers: Label looks up a value's name and rewrites it as text, so the spelling of
 * a name is data. Sinks, labels and the scratch record are static and need no hub object, while
 * the gates and senders are called on the singleton. Events built from a capture record need that
 * record filled beforehand; level start and the scene events take their data as arguments.
 */
#pragma once
// The analytics event hub: the one place where game happenings become named events. Each sender
// builds a fresh parameter dictionary (common parameters, the session scratch record, its own
// arguments) and hands it to one of two gates: the social network's app events (SendAppEvent) or
// the app-analytics service (FirebaseAppEvent). Both stop while the age gate marks the player as a
// child; the social gate also stops in the level editor and before the social network started.
// Stopped events are dropped without a trace; the scratch record is updated all the same.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/io/DateTime.h"
#include "frame/MonoSingleton.h"
#include "frame/SceneType.h"
#include "level/BoosterType.h"
#include "level/GameFailResultReason.h"
#include "level/ServerItemIndex.h"
#include "services/AdRewardType.h"

// An incomplete type is enough to declare the static member m_TempBox. The full definition comes
// from the include at the very end, after the hub's enumerations exist, so that header can name
// them; moving the include to the top would take that away.
class AppEventTempBox;
// It appears here only through pointers and references, so a file that builds a dictionary has to
// include services/AppEventParams.h itself.
class AppEventParams;
// References and std::shared_ptr parameters work with an incomplete type, which keeps the sink
// headers out of the files that include the hub.
class AppAnalyticsSink;
class SocialAppEventSink;
class FBAppEvent;

// Instance() yields a pointer, and AppEventDataManager tests it for null before sending, so other
// callers should be ready for a missing hub too. startTimeAfterLogin is 0 until Start has run, and
// a session length worked out before that would count from 1970.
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
    ENGINE_NESTED_ENUM(AdCompletedStepReached, int, None = 0, Popup_Opened = 1, Clicked_ADWatching_Button = 2,
                       Completed = 3)
    // What coins were spent on.
    ENGINE_NESTED_ENUM(CoinCategory, int, Null = 0, InGameItem = 1, Life = 2, Move = 3, DailySpin = 4,
                       PlayBonusGame = 5, EventPopup = 6, AutomaticPopup = 7, PreBooster = 8, DailyBonusLevel = 9,
                       RandomBox = 10, BonusBox = 11, CommonEventPack = 12, SeasonSpinEvent = 13, TreasureBox = 14)
    // The kind of product of a real-money purchase.
    ENGINE_NESTED_ENUM(CoinPurchasedProductType, int, Regular_Coin_Pack = 0, Starter_Pack_1 = 1, Cohort_Sale_Pack = 2,
                       Cohort_Bonus_Item_Pack = 3, Unlimited_Life_Pack = 4, Buyback_Pack = 5, Ingame_Item_Pack = 6,
                       Push__x__1_More_Expensive_Proposal = 7, Push__x__1_More_Ingame_Item_Pack = 8,
                       Push__x__1_Regular_Coin_Pack = 9, Double_Coin_Pack = 10, Step_Double_Coin_Pack = 11,
                       Super_Sale_Coin_Pack = 12, BoosterPackBomb = 13, BoosterPackHammer = 14, BoosterPackHBomb = 15,
                       BoosterPackVBomb = 16, BoosterPackBomb2 = 17, BoosterPackCoin9 = 18, BoosterChristmasPack1 = 19,
                       BoosterChristmasPack2 = 20, PeriodEventChristmasPack = 21, Candy_Bundle = 22, Blast_Bundle = 23,
                       Sweet_Bundle = 24, VIP_Bundle = 25, VVIP_Bundle = 26, StepSalePack_1 = 27, StepSalePack_2 = 28,
                       StepSalePack_3 = 29, StepSalePack_4 = 30, StepSalePack_5 = 31, Etc = 32)
    // Where a social login started.
    ENGINE_NESTED_ENUM(FacebookLoginFromWhere, int, Auto_Popup__x__Cleared_Level_ = 0, Auto_Popup__x__No_More_Lives = 1,
                       Title_Screen = 2, Message_Center = 3, Heart_Request_Popup = 4, Bonus_Level_Popup = 5,
                       Leader_Board__x__Game_Start_Popup = 6, Leader_Board__x__Game_Result_Popup = 7,
                       Leader_Board__x__Lobby_Popup = 8, Option_Popup = 9, Get_Help_Request_Popup = 10, ETC = 11)
    ENGINE_NESTED_ENUM(FreeMovePackPurchasedBy, int, Free__z_5_Moves_for_First_Time_Failure = 0)
    ENGINE_NESTED_ENUM(GetPermissionAccessedBy, int, AcceptDialog = 0, AutomaticPopup = 1, InvitePopup = 2,
                       LeaderBoard_GameStart = 3, LeaderBoard_GameEnd = 4, LeaderBoard_LobbyIcon = 5, GetHelp = 6,
                       AskForLives = 7, MessageCenter = 8, ETC = 9)
    ENGINE_NESTED_ENUM(GetPermissionActionType, int, Impression = 0, Response_Confirm = 1, Response_Later = 2)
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
    // The platform headers define NULL, so that value is spelled NULL_ in code; its name stays "NULL".
    enum class LevelPlayType : int {
        Normal = 0,
        Hard_Level = 1,
        Bonus_Level = 2,
        // The doubled underscores leave one blank on each side of the replaced mark, so this name
        // gives the label "Friend Help - Normal".
        Friend_Help__y__Normal = 3,
        Friend_Help__y__Hard_Level = 4,
        One_Coin = 5,
        Etc = 6,
        Daily_Bonus_Level = 7,
        // GetLevelPlayType picks this value for a gid of 0 or less, and its label is "N/A". It is
        // 8 and not 0, so a zero-initialised LevelPlayType means Normal, not an absent level.
        NULL_ = 8,
        // One past the last usable value: 0 to 8 run without a gap, so a new type goes in front of
        // it and moves it up.
        Max = 9
    };
    // As a friend defined inside the class, it is found through the type of its argument, so a
    // template can call it with nothing but the value. The parameter has no name because only its
    // type matters.
    friend inline const engine::EnumInfo& EnumInfoOf(LevelPlayType) {
        // This text repeats the enumeration by hand, and the compiler does not compare the two.
        // Whoever adds, renames or renumbers a value must change both. The object is built on the
        // first call and lives until the program ends, so the returned reference stays good.
        static const engine::EnumInfo info(
            "Normal = 0, Hard_Level = 1, Bonus_Level = 2, Friend_Help__y__Normal = 3, Friend_Help__y__Hard_Level = 4, "
            "One_Coin = 5, Etc = 6, Daily_Bonus_Level = 7, NULL = 8, Max = 9");
        return info;
    }
    // AdAccessedBy shares names with this enumeration but not numbers:
    // No_more_life_Automatic_Popup is 1 here and 2 there. Going from one to the other by casting
    // the number would pick the wrong place.
    ENGINE_NESTED_ENUM(LifeAccessedBy, int, Life_Icon_from_Lobby = 0, No_more_life_Automatic_Popup = 1,
                       Message_Center = 2, Friends_Ranking_UI = 3, Etc = 4)
    ENGINE_NESTED_ENUM(PlayerAction, int, Game_Over = 0, Player_Did_Quit = 1, Terminated_Unfinished = 2)
    ENGINE_NESTED_ENUM(PurchaseReachedStep, int, PopupOpened = 0, ClickedPurchaseButton = 1, Purchased = 2)
    // Which purchase popup.
    ENGINE_NESTED_ENUM(PurchaseTypeOfPopup, int, Regual_Coin_Store = 0, Starter_Pack_Popup = 1,
                       Cohort_Sale_Popup__x__2nd_Purchase = 2, Unlimited_Life_Pack = 3, Buyback_Pack = 4,
                       Ingame_Item_Pack = 5, Push__x__1_More_Expensive_Proposal = 6,
                       Push__x__1_More_Ingame_Item_Pack = 7, Push__x__1_Regular_Coin_Store = 8, Double_Coin_Store = 9,
                       Step_Double_Coin_Store = 10, BoosterPackBomb = 11, BoosterPackHammer = 12, BoosterPackHBomb = 13,
                       BoosterPackVBomb = 14, BoosterPackBomb2 = 15, BoosterCoin9Pack = 16, BoosterChristmasPack1 = 17,
                       BoosterChristmasPack2 = 18, PeriodEventChristmasPack = 19, StepSalePackage = 20, GameOver = 21,
                       Others = 22)
    ENGINE_NESTED_ENUM(SessionStartedAs, int, Resumed = 0, Relaunched = 1, First_Launch = 2)
    ENGINE_NESTED_ENUM(StageClearPopupClosedAction, int, None = 0, Next = 1, Invite = 2, Close = 3)
    ENGINE_NESTED_ENUM(UserActionLifeStore, int, LifePurchase = 0, LifeAD = 1, ClosePopup = 2)
    // Declared for the analytics vocabulary; no event uses them.
    ENGINE_NESTED_ENUM(ButtonLocation, int, Left = 0, Right = 1, Top = 2, Bottom = 3, Full_Screen = 4, ETC = 5)
    ENGINE_NESTED_ENUM(InitialLaunchFunnelParameter, int, Null = 0, Guest = 1, Facebook = 2, Level = 3, StepValue = 4,
                       Automatic = 5, Manual = 6)
    ENGINE_NESTED_ENUM(InvitePopupAccessedBy, int, Automatic_Popup = 0, Life_Request_Popup = 1, Message_Center = 2,
                       Ranking_UI = 3, Bonus_Level = 4, Chain_Letter = 5, Etc = 6)
    ENGINE_NESTED_ENUM(InviteReachedStep, int, Popup_Opened = 0, Clicked_Invite_Button = 1, Completed = 2)
    ENGINE_NESTED_ENUM(ItemType, int, NONE = 0, Move5 = 1, MagicHammer = 2, CandyCrane = 3, CandyPack = 4)
    ENGINE_NESTED_ENUM(LobbyButtonType, int, Buff = 0, Cross_Promotion = 1, One_Coin_Clear = 2, Daily_Bonus_Level = 3,
                       Cohort_Pack = 4, Step_Spin = 5, Quest = 6, Sweet_Garden = 7, League = 8, Heart = 9, Coin = 10,
                       Cookie_Point = 11, World_Map = 12, Ranking = 13, Message_Box = 14, ETC = 15)
    ENGINE_NESTED_ENUM(MetaGameAccessedBy, int, Lobby_Icon = 0, Automatic_Event = 1)
    enum class OfferCondition : int {
        // Here the absent value is 0, so a zero-initialised OfferCondition is already "N/A",
        // unlike LevelPlayType, whose zero is a real kind.
        NULL_ = 0,
        Right_after_First_Purchase = 1,
        Need_Coins_for_Something = 2,
        Long_Time_No_Pay = 3
    };
    friend inline const engine::EnumInfo& EnumInfoOf(OfferCondition) {
        // The text says NULL without the trailing underscore on purpose: GetLogTypeString compares
        // with exactly that spelling, and "NULL_" would come out as "NULL " with a blank instead
        // of "N/A".
        static const engine::EnumInfo info(
            "NULL = 0, Right_after_First_Purchase = 1, Need_Coins_for_Something = 2, Long_Time_No_Pay = 3");
        return info;
    }
    // Zero is Free, so a variable of this type that is merely zero-initialised reads as a free
    // spin and not as unset.
    ENGINE_NESTED_ENUM(SpinCost, int, Free = 0, AD = 1, Coin = 2, Tutorial_AD = 3, ETC = 4)
    // The steps of the first-launch funnel.
    ENGINE_NESTED_ENUM(InitialLaunchFunnelSteps, int, _01AppLaunched = 0, _02TitleScreenIsDisplayed = 1,
                       _03GameStartButtonClicked = 2, _04LoadingResourcesFinished = 3, _05PlayerEnteredFirstLevel = 4,
                       _05_1TutorialLevel1Finished = 5, _05_2FirstLevelPlayFinished = 6, _06Level2Cleared = 7,
                       _07Level3Cleared = 8, _08Level4Cleared = 9, _09Level5Cleared = 10, _10_1Level6Cleared = 11,
                       _10TutorialLevel6Finished = 12, _11Level7Cleared = 13, _12Level8Cleared = 14,
                       _13TutorialLevel9Start = 15, _13_1MagicHammerClicked_1 = 16, _13_2MagicHammerClicked_2 = 17,
                       _13_3MagicHammerBuyed = 18, _13_4MagicHammerClicked_3 = 19, _13_5MagicHammerUsed = 20,
                       _13_6MagicHammerClicked_4 = 21, _13_7MagicHammerClicked_5 = 22, _13_8Level9Cleared = 23,
                       _14Level10Cleared = 24, _15TutorialLevel11Finished = 25, _15_1Level11Cleared = 26,
                       _16TutorialLevel17Start = 27, _16_1CandyCraneClicked_1 = 28, _16_2CandyCraneClicked_2 = 29,
                       _16_3CandyCraneBuyed = 30, _16_4CandyCraneClicked_3 = 31, _16_5MCandyCraneUsed = 32,
                       _16_6MCandyCraneUsed_2 = 33, _16_7CandyCraneClicked_4 = 34, _16_8CandyCraneClicked_5 = 35,
                       _16_9Level17Cleared = 36, _17TutorialLevel20Finished = 37, _17_1Level20Cleared = 38,
                       _18TutorialLobbyLevel21Start = 39, _18_1TutorialFreeCoinClicked = 40,
                       _18_2TutorialFreeCoinClicked_2 = 41, _18_3TutorialFreeCoinBuyed = 42,
                       _18_4TutorialFreeCoinCleared = 43, _19TutorialLevel30Finished = 44, _19_1Level30Cleared = 45,
                       _20_RatingStart = 46, _20_1RatingCleared = 47, _21TutorialLevel32Start = 48,
                       _21_1CandyPackClicked_1 = 49, _21_2CandyPackClicked_2 = 50, _21_3CandyPackBuyed = 51,
                       _21_4CandyPackClicked_3 = 52, _21_5CandyPackUsed = 53, _21_6CandyPackClicked_4 = 54,
                       _21_7CandyPackClicked_5 = 55, _21_8Level32Cleared = 56, _22TutorialLevel33Finished = 57,
                       _22_1Level33Cleared = 58, _23TutorialLevel34Start = 59, _23_1PreBoosterClicked_1 = 60,
                       _23_2PreBoosterClicked_2 = 61, _23_3Level34Cleared = 62, _24TutorialLevel40Start = 63,
                       _24_1ShuffleClicked_1 = 64, _24_2ShuffleUsed = 65, _24_3ShuffleCleared = 66,
                       _24_4Level40Cleared = 67, _25TutorialLevel45Start = 68, _25_1Level45Cleared = 69,
                       _81NoMoreLives = 70, _89OldPlayerLoggedIntoFacebook = 71, _89_1OldPlayerRestartAsAGuest = 72,
                       _90LevelCleared = 73, _91LevelFailed = 74)

    // Read by nothing; kept with the hub as the app's analytics name.
    static inline const std::string appName = "RE_Z";
    // The one analytics scratch record of the process.
    static AppEventTempBox m_TempBox;

    // Unix seconds (UTC) at which the current session began: when the hub starts, and again when
    // the social network starts or the player logs in.
    std::int64_t startTimeAfterLogin = 0;
    // Kept for the first-launch funnel; nothing reads them.
    engine::DateTime timeLastStep;
    std::vector<std::string> pastStep;
    std::map<int, int> tryCount;

    // The sinks of the two gates, for the whole process (the desktop's log sinks until replaced;
    // null restores them).
    static void SetSocialSink(std::shared_ptr<SocialAppEventSink> sink);
    // The hub takes a share in the sink's ownership and keeps it until the next call replaces it.
    // Being static, this can run before a hub exists, so early events already reach the chosen
    // sink.
    static void SetAnalyticsSink(std::shared_ptr<AppAnalyticsSink> sink);
    // Returns a reference in every case, falling back to the log sink, so callers need no null
    // test. It must not be stored across a later SetSocialSink.
    static SocialAppEventSink& SocialSink();
    static AppAnalyticsSink& AnalyticsSink();

    // Before the first frame: the session's start and the counters kept in the stored settings.
    void Start() override;

    // The gates.
    void SendAppEvent(std::string_view appEventName, std::optional<float> valueToSum, AppEventParams* parameters);
    // The dictionary is only read here, whereas SendAppEvent adds the client version to the one it
    // is given. The sink receives name and text pairs, so a number 3 arrives as text.
    void FirebaseAppEvent(std::string_view eventName, const AppEventParams& eventValue);
    // The pairs are written in the order of the span, without removing repeated keys. They are
    // only borrowed for the call, so a temporary array is enough.
    void AppsFlyerAppEvent(std::string_view eventName, std::span<const std::pair<std::string, std::string>> eventValue);

    // The label of an enumeration value's name: "_" become blanks, " x " ":", " y " "-", " z " "+".
    static std::string GetLogTypeString(std::string_view enumString);
    // E needs names registered with the engine, as the nested enumerations here have. The label
    // follows the registered spelling: CoinCategory::Null is named "Null" and stays "Null", while
    // LevelPlayType::NULL_ is named "NULL" and becomes "N/A". The label of
    // Auto_Popup__x__Cleared_Level_ carries the current level minus one, so it must not be cached.
    template <typename E>
    static std::string Label(E value) {
        return GetLogTypeString(engine::EnumName(value));
    }
    // A gid of 0 or less gives "N/A" and a gid of 1 or more gives "Normal". The other kinds of
    // LevelPlayType do not come from here.
    static std::string GetLevelPlayType(int gid);
    // Forwards to GetLevelPlayType, so a change there changes both.
    static std::string GetLevelPlayTypeWithoutMapDataMain(int gid);

    // Level and play.
    void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStar,
                                int prevHighScore, bool isTry);
    // All four arguments are plain integers, so a swapped pair still compiles; keep to the order
    // gid, stars, score, remaining moves, which the score and fail variants share.
    void SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount);
    void SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount);
    // The span only points at the caller's counts. The array must stay alive and unchanged until
    // the call returns, and its length travels with it, so no separate count is passed.
    void SendAppEventLevelFail(int gid, int getStarCount, int getScore, int remainMoveCount,
                               std::span<const int> countOfEachTargetRemainCount);
    void SendAppEventLevelResetWithoutUsingMove(int gid);
    void SendAppEventPopupLevelCleared();
    void SendAppEventFirstTimeLevelFailed(int gid);
    // The reason comes before gid, unlike in the senders above, which start with the level.
    void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
    void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
    void SendAppEventCreateSpecialBlock(int gid, bool isClearStage);
    void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);
    // The booster is given as a number here but as text in the purchase event below, so a caller
    // with one BoosterType has to convert it differently for the two.
    void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
    void SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType);
    // prevNumOfItem is the caller's count from before the use, so it has to be read before the
    // item is taken off the stock.
    void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                    int remainMoveCount, std::span<const int> countOfEachTargetRemainCount);
    // The same list as the paid variant without the price, so every argument after gid sits one
    // place further left.
    void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                        int remainMoveCount, std::span<const int> countOfEachTargetRemainCount);
    // Both balances come from the caller. With 100 coins and a pack for 90, the arguments are
    // price 90, before 100 and after 10, so the old balance must be saved before the coins are
    // taken. The booster type stands before gid here.
    void SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                       int userCoinBefore, int userCoinAfter,
                                       std::span<const int> countOfEachTargetRemainCount);
    // Nothing calls these.
    void SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                           FreeMovePackPurchasedBy purchasedBy);
    void SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar);
    void SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar);
    void SendAppEventPreBoosterBuyAndStock();

    // Purchases, the store's funnel, coins and boosters.
    void SendAppEventCoinPurchased(int gid, int userCoinBefore, int userCoinAfter, int getCoin, int listIndexByPosition,
                                   float priceDollar);
    // Takes no balance after the purchase, unlike SendAppEventCoinPurchased. Copying an argument
    // list from one to the other therefore shifts the values behind userCoinBefore.
    void SendAppEventPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
    // iid is a plain integer here, whereas the spin and random box events take a ServerItemIndex.
    void SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                       float priceDollar, int iid);
    // The popup is named again in each funnel call, so pass the same PurchaseTypeOfPopup from
    // opening to confirmation to keep the steps of one visit together.
    void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
    // The open time is in whole seconds and is passed in, so the caller has to note when the popup
    // appeared.
    void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                 float priceDollar, int popupOpenDurationTimeSec);
    void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition, float priceDollar,
                                            int popupOpenDurationTimeSec);
    // Unlike the click and cancel calls, this one takes the coin balance, placed before the list
    // position. It is the balance before the purchase, so read it before the bought coins are
    // credited.
    void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                                             float priceDollar, int popupOpenDurationTimeSec);
    // The step says how far the player came: 0 opened, 1 button clicked, 2 purchased. Cancelling
    // has no step of its own and is reported through the separate cancel call.
    void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                  int userCoinBefore, int listIndexByPosition, float priceDollar,
                                                  int popupOpenDurationTimeSec);
    // Order matters, and the compiler cannot check it: gaining 50 coins on 100 is passed as 100,
    // 50, 150, while SendAppEventCoinPurchased wants 100, 150, 50.
    void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                ItemEarnedBy rewardEarnedBy);
    // The spent amount comes first, ahead of gid. Spending 90 of 100 coins is passed as 90, gid,
    // 100, 10.
    void SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter, CoinCategory byWhere,
                                  const std::string& specific_type, int iid);
    // prevNumOfItem is the stock before the gain, so with 2 items owned and 3 earned the call gets
    // 3 and 2, not 3 and 5.
    void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem, int price,
                                      int prevNumOfItem);
    void SendAppEventLifeStoreAction(int gid, bool openNeedLife, int beforeLife, UserActionLifeStore userAction);
    // The reward is given as an item index and a value, and spinByCoin tells a paid spin from the
    // others.
    void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid, int rewardValue,
                                             bool spinByCoin);
    void SendAppEventRandomBoxResult(int howManyBoxesOpened, int gid, bool openByCoin, int ownedCoin,
                                     ServerItemIndex iid, int rewardValue);
    // This event takes its reward as finished text, so the caller has to turn an item index into a
    // label first.
    void SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount, int spinIndex,
                                               const std::string& rewardType);
    // Nothing calls these.
    void SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy);
    void SendAppEventLifeConsumed(PlayerAction playerAction, int gid);
    void SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel);
    void SendAppEventLifeNoMoreLives(int lastPlayedLevel);
    void SendAppEventFirstTimeNoMoreLives(int gid);
    void SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll, bool isManualSelect);
    void SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll);
    void SendAppEventRandomBoxClosedByX();

    // Adverts.
    void SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy, AdRewardType adRewardType, int rewardCount,
                                      ServerItemIndex iid);
    // beforeLife and beforeCoin are amounts from before the reward, so save them before granting
    // it. Steps rise from None at 0 to Completed at 3.
    void SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec, int beforeLife,
                                      int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                      AdAccessedBy adAccessedBy);
    void SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy);
    // Nothing calls it.
    void SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                 AdAccessedBy adAccessedBy);

    // Sessions, the player's profile and the social network. durationHour: the whole hours since
    // the last session, or -1 (first launch), -100 (no stored session time reads), -101 (the stored
    // session end lies in the future).
    void SendAppEventDailyPlayerStatus();
    // Test durationHour for a negative code before using it as a length: 0 is a real gap of under
    // an hour, while -1, -100 and -101 are not hours at all.
    void SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs);
    void SendAppEventPlayerADSource();
    // One call is made for showing the request and another for the answer, told apart by
    // actionType: Impression first, then Response_Confirm or Response_Later.
    void SendAppEventGetPermissionPublish(GetPermissionActionType actionType);
    void SendAppEventGetPermissionFriendList(GetPermissionActionType actionType);
    // Nothing calls these.
    void SendAppEventLoginWithFacebook();
    void SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName);
    void SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex);
    void SendAppEventMISCExceptionDozivosTreeTutorial();
    void SendAppEventMISCUpdatePopup(bool DidPushUpdateButton);
    void SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy);
    void SendAppEventMISCOfflinePlayOccured(int playOfflineCount);
    void SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, const std::string& storeVersion);
    void SendAppEventMISCTryToQuitByBackButton();
    void SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond);
    void SendAppEventAgeGateStart();
    void SendAppEventAgeGateResponse(int age);

    // The app-analytics records.
    void SendFirebaseAppEvent_AppOpen();
    // The level is passed in because AppEventDataManager keeps no capture record for level starts,
    // as it does for level ends.
    void SendFirebaseAppEvent_LvStart(int level);
    // Fill the matching capture record before calling this or the senders below it up to
    // SendFirebaseAppEvent_CrossClick. Those records live as long as the process and are not
    // cleared as a whole, so a value left unset may still be the one from an earlier event.
    void SendFirebaseAppEvent_LvFinish();
    void SendFirebaseAppEvent_Consume();
    void SendFirebaseAppEvent_Get();
    void SendFirebaseAppEvent_Pay();
    void SendFirebaseAppEvent_ADEnd();
    void SendFirebaseAppEvent_Cross();
    void SendFirebaseAppEvent_CrossClick();
    // Unlike the capture-based senders, the scene events need no preparation: the record is filled
    // from the argument alone.
    void FirebaseSceneShowEvent(SceneType currentScene);
    void FirebaseSceneHideEvent(SceneType currentScene);
    // The scene being left comes first and the one being entered second. Both have the same type,
    // so a swap compiles and would report the move backwards.
    void FirebaseSceneChangeEvent(SceneType currentScene, SceneType newScene);

private:
    // Builds a record's parameters and hands them to the app-analytics gate.
    void SendRecord(FBAppEvent& record);
    // A record filled from its capture record, then sent.
    template <typename Record>
    void SendCaptured();
};

#include "services/AppEventTempBox.h"
