#pragma once
// The player's state: coins, lives with their recharge and the unlimited-life window, the eight
// booster counts, the current level with the best score and stars of every level played, the
// purchase summary and the date of the last daily bonus, with the device markers read at start.
// Every change of a stored quantity is written to the stored settings at once, so the state
// survives the game being killed. Lives recharge on the calendar clock (engine::Clock), one per
// 20 minutes while fewer than 5, and are credited when the countdown is asked for.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "frame/MonoSingleton.h"
#include "level/BoosterType.h"
#include "player/BoosterPackType.h"
#include "player/ServerItemIndex.h"
#include "services/AppEventManager.h"

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
public:
    static constexpr int MaxLIfe = 5;
    // Seconds per recharged life.
    static constexpr int ChargingTime = 1200;
    // Seconds between two free-life adverts.
    static constexpr int LifeShowAdsTimeGap = 300;
    static constexpr int BoosterKinds = 8;
    static constexpr int PreBoosterSlots = 3;

    // Coins and lives (memory only; the operations below store them).
    int Coin = 0;
    int Life = MaxLIfe;
    // UTC ticks when the running recharge period began; 0: no recharge runs.
    std::int64_t LifeChargeTime = 0;
    engine::DateTime LifeChargeDateTime;
    // Length of the unlimited-life window in seconds, and its UTC start in ticks; 0: none.
    std::int64_t LifeInfinityTime = 0;
    std::int64_t LifeInfinityStartTime = 0;
    engine::DateTime LifeInfinityStartDateTime;
    engine::DateTime LifeLastAdsShowTime = engine::DateTime::MinValue;

    // Boosters by BoosterType 0 to 7.
    std::array<int, BoosterKinds> BoosterCount{1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<BoosterType> enableBoosterIndexes{BoosterType::Hammer, BoosterType::CandyPack, BoosterType::HBomb,
                                                  BoosterType::VBomb, BoosterType::Shuffle};
    std::vector<BoosterType> enablePreBoosterIndexes{BoosterType::PrePlusMove, BoosterType::PreHBomb,
                                                     BoosterType::PreSimpleBomb};
    // Per pre-booster slot: chosen in the level-start popup; armed for the coming level start.
    std::array<bool, PreBoosterSlots> markPreBooster{};
    std::array<bool, PreBoosterSlots> runPreBooster{};

    // Progress.
    int CurrentLevelNo = 1;
    bool AllLevelCleared = false;
    std::map<int, int> dicPlayedLevelScore;
    std::map<int, int> dicPlayedLevelStarPoint;
    int addedStarCount = 0;
    bool isBonusLevelClear = false;
    bool isSeansonSpinEventLevelClear = false;
    int lastPlayedLevel = -1;
    // Losses in a row on the current level (stored by the play session under "lastLevelStreakFailCount").
    int lastLevelStreakFailCount = 0;
    bool NeedGameClearAfterLifeIncrease = false;

    // Purchases and offers.
    int PayCount = 0;
    float PayTotalDollar = 0;
    int LastPayUnixTimeStamp = 0;
    bool EnabledDoubleShopCoin = false;
    int StepPackageIndex = 0;
    engine::DateTime lastRecvDailyBonusDateTime;
    std::map<std::string, int> dicSyncToServerEtc;
    int adsCount = 0;
    bool IsNewMember = false;

    // Settings and device markers.
    bool IsOnSoundBGM = true;
    bool IsOnSoundEffect = true;
    std::string countryCode;
    bool IsFirstPlayer = true;
    bool IsFirstAppInstall = true;
    bool IsFirstSession = true;
    engine::DateTime lastLoginDateTime;
    std::int64_t installTime = 0;
    engine::DateTime InstallDateTime;
    // Unix seconds of the first launch.
    static inline std::int64_t firstGameLaunchTick = 0;
    // The device id, cached once read or made.
    static inline std::string deviceID;
    // The advertising id once the platform has answered; sent only while tracking is allowed.
    static inline std::string AdsID;
    static inline bool IsSetAdsID = false;
    static inline bool AdsTrackingEnabled = false;
    // The booster counts changed in the play scene; the in-game panel shows them anew.
    static inline engine::Event<> EventBoosterCountsChanged;

    PlayerDataManager();

    // The creation step of the singleton.
    void Awake() override;
    // Before the first frame: the stored state is read (the start order of the player state).
    void Start() override;

    // Coins.
    void IncreaseCoin(int incCoin);
    // No floor and no check: callers check the balance first.
    void DecreaseCoin(int decCoin);
    void SetCoin(int coin);

    // Lives.
    void IncreaseLife();
    void DecreaseLife();
    void SetLife(int life);
    void SetMaxLife() { SetLife(MaxLIfe); }
    void StartLifeCharge();
    // Credits the lives recharged since the period began; true when lives are full.
    bool CalcLife();
    // The countdown to the next life, "mm:ss", or the text of "LIFE_FULL"; credits recharged lives.
    std::string GetLifeChargeTime();
    bool AbleLife();
    bool AbleLifeShop();
    bool AbleLifeAdsShow() const;
    void SetLifeAdsShowTime();
    // True while an unlimited-life window runs; a window that has run out is cleared.
    bool IsInfinityLife();
    // Starts a window (or extends the running one) by time seconds.
    void IncInifityLifeTime(int time);
    // The rest of the window as "hh:mm:ss", or "--:--".
    std::string GetInfinityLifeTime() const;

    // Boosters.
    void UpdateBoosterData(BoosterType boosterType, int count);
    void IncreaseBoosterData(BoosterType boosterType, int incValue, AppEventManager::ItemEarnedBy earnedBy);
    void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, AppEventManager::ItemEarnedBy earnedBy);
    void SaveBoosterData();
    static int GetPreBoosterIndex(BoosterType boosterType);
    int GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) const;
    void CheatGetMoreBooster();

    // Progress.
    void SaveCurrentLevel();
    // The result of a won level: opens the next level when gid is the current one, and keeps the
    // level's best score and stars.
    void UpdateLevelScore(int gid, int score, int starPoint);
    void SaveLocalScoreAndStarPoint(int gid, int score, int starPoint);
    // The best stars of a level, at most 3.
    int GetLevelStarCount(int gid) const;
    // The stars of an episode's levels as stored; episode 0 is the current level's.
    int GetEpidoseStarCount(int curEpisode) const;

    // Purchases and offers.
    void SavePayInfo();
    bool IsPayUser() const { return PayCount > 0; }
    void IncStepPackageIndex();
    void SetBuyBoosterPack(BoosterPackType packType);
    // Whether the one-time pack was bought ("BuyBoosterV2" and the pack's name stored not 0).
    bool IsBuyBoosterPack(BoosterPackType packType) const;
    void LoadOneSignalPayTag() {}
    void SetIsNewMember(bool isNewMember) { IsNewMember = isNewMember; }

    // Daily bonus.
    void LoadLastDailyBonusDate();
    void SetDailyBonusReceived();

    // Rewards.
    void RewardServerItem(ServerItemIndex itemIndex, int count, AppEventManager::ItemEarnedBy earnedBy, int gid,
                          bool holdOnUpdateCoin);
    static std::string GetRewardCountValue(ServerItemIndex itemIndex, int count);
    std::string GetJsonSaveDataForBackup() const;

    // Sound options.
    void LoadOptionSound();
    void SaveOptionSound();

    // Device and country.
    // The stored "Device", else a random id made once and stored.
    static std::string GetDeviceID();
    // The advertising id, empty until the platform has answered and whenever tracking is off.
    static std::string GetAdvertisingIdentifier();
    // "IN", "ID" and "PH" select the advert facade's country rule.
    void CheckCountryAD(const std::string& code);
    // Looks the country up on the geo-IP host (when one is set) and stores a two-letter code.
    engine::Routine WaitCheckCountryCode();

    // The session times, stored as local date texts in the invariant form; empty when absent.
    static void SetSessionStartDateTimeString();
    static void SetSessionEndDateTimeString();
    static std::string GetSessionStartDateTimeString();
    static std::string GetSessionEndDateTimeString();
    // A stored date text as local time; false when it does not read (it then counts as absent).
    static bool ParseStoredDate(std::string_view text, engine::DateTime& out);

private:
    void LoadStoredState();
    void LoadPayInfo();
    void LoadLevelProgress();
    void LoadLastLoginDateTime();
    void MarkFirstPlay();
    void SaveInstallTimeData();
    void LoadInstallTimeData();
    void ApplySound() const;
    // The stored lives, then a save; the second stores the recharge start with them.
    void StoreLife();
    void StoreLifeAndCharge();
    // Lives full: 5 and no recharge, stored.
    void FillLives();
};
