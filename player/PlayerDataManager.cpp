/*
 * Keeps the player's state in members and mirrors it to PlayerPrefs: Start loads the members, and
 * the methods that change them write the matching keys. Some writers also call Save, while others
 * leave that to a later call. Lives and unlimited life are not driven by a timer here; they are
 * worked out from stored UTC start ticks whenever they are asked for, so some queries also change
 * and store state. Finishing a level runs through UpdateLevelScore, which moves the progress on
 * and then stores the scores and stars.
 */
#include "player/PlayerDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WebRequest.h"
#include "frame/GlobalSetting.h"
#include "frame/LocalizingStringManager.h"
#include "frame/RandomStringGenerator.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "player/AdNetworkManager.h"
#include "player/CounterHolds.h"
#include "player/GeoIpSettings.h"
#include "player/LocationData.h"
#include "player/NetPacketJson.h"
#include "player/SeasonSpinEventData.h"
#include "player/ServerDataTable.h"
#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_GetData.h"

using engine::PlayerPrefs;

namespace {
// These are the stored key names, so changing one hides the value existing players already have.
// kBooster and kBuyBoosterPack are prefixes completed with an index or an enum name. kDevice,
// kLocalGid and the booster keys also name the fields of the backup text.
constexpr const char* kCoin = "CCC";
constexpr const char* kLife = "LIFE";
constexpr const char* kLifeChargeTime = "LIFE_CHARGE_TIME";
constexpr const char* kLifeInfinityStart = "LIFE_INFINITY_START";
constexpr const char* kLifeInfinityTime = "LIFE_INFINITY_TIME";
constexpr const char* kBooster = "Booster_";
constexpr const char* kLocalGid = "LocalGid";
constexpr const char* kAllClearedLevel = "AllClearedLevel";
constexpr const char* kLevelScores = "LvS";
constexpr const char* kLevelStars = "LvP";
constexpr const char* kStreak = "lastLevelStreakFailCount";
constexpr const char* kPayCount = "P_Count";
constexpr const char* kPayTotal = "P_Total";
constexpr const char* kPayDate = "P_Date";
constexpr const char* kDoubleShop = "P_DoubleShop";
constexpr const char* kStepPackage = "StepP_Index";
constexpr const char* kLastDailyBonus = "LastDailyBonus";
constexpr const char* kBuyBoosterPack = "BuyBoosterV2";
constexpr const char* kFirstLaunch = "FirstGameLaunchTick_2";
constexpr const char* kFirstPlay = "FirstPlay";
constexpr const char* kLastLogin = "LastLoginDateTime";
constexpr const char* kInstallTime = "INSTALL_TIME";
constexpr const char* kSoundBGM = "SoundBGM";
constexpr const char* kSoundEffect = "SoundEffect";
constexpr const char* kCountryCode = "CountryCode";
constexpr const char* kDevice = "Device";
constexpr const char* kSessionStart = "SessionStartDateTime";
constexpr const char* kSessionEnd = "SessionEndDateTime";
constexpr int kGeoIpTimeout = 15;

// Only a code of two capital letters counts as a country.
bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string BoosterKey(int index) {
    return kBooster + std::to_string(index);
}

// Whole seconds of calendar time since an instant, with the fraction.
double SecondsSince(const engine::DateTime& since) {
    // Negative when the clock stands before the given instant; CalcLife clamps that case.
    return (engine::Clock::UtcNow() - since).TotalSeconds();
}

// Stored dates are local times written in the invariant form, whatever the device's culture, so
// they always read back; a text that does not read counts as absent. A text with a zone (UTC) is
// brought to local time.
bool ReadStoredDate(const char* key, engine::DateTime& out) {
    // When the key is absent or the text does not parse, out keeps its value.
    return PlayerPrefs::HasKey(key) && PlayerDataManager::ParseStoredDate(PlayerPrefs::GetString(key), out);
}

void WriteStoredDate(const char* key, const engine::DateTime& value) {
    PlayerPrefs::SetString(key, value.ToString());
}

// A stored array of per-level values into a map keyed by the element index.
void ReadLevelArray(const char* key, std::map<int, int>& into) {
    // "[0,120,90]" gives level 1 the value 120 and level 2 the value 90; element 0 is a filler
    // because levels count from 1. A text that does not read adds nothing to the map.
    const auto values = engine::json::ReadRecord<std::vector<int>>(PlayerPrefs::GetString(key, "[0,0]"));
    if (!values) return;
    for (std::size_t i = 0; i < values->size(); ++i) into[static_cast<int>(i)] = (*values)[i];
}

// Guards the casts that index BoosterCount, so an enum value outside 0 to BoosterKinds - 1 never
// reaches the array.
bool IsBooster(BoosterType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < PlayerDataManager::BoosterKinds;
}
}  // namespace

PlayerDataManager::PlayerDataManager() {
    const engine::DateTime now = engine::Clock::Now();
    lastRecvDailyBonusDateTime = now;
    lastLoginDateTime = now;
}

void PlayerDataManager::Awake() {
    MonoSingleton<PlayerDataManager>::Awake();
}

void PlayerDataManager::Start() {
    // The stored tick wins over the current time, so writing it straight back fixes the value on
    // the first start and changes nothing on later ones.
    firstGameLaunchTick = PlayerPrefs::GetLong(kFirstLaunch, QbUtils::ConvertToTimestamp(engine::Clock::Now()));
    PlayerPrefs::SetLong(kFirstLaunch, firstGameLaunchTick);
    LoadStoredState();
    // Has to run before the install time is handled below, since it sets the IsFirstPlayer flag
    // that chooses between saving and loading it.
    MarkFirstPlay();
    LoadPayInfo();
    LoadLevelProgress();
    LoadLastLoginDateTime();
    lastLevelStreakFailCount = PlayerPrefs::GetInt(kStreak, 0);
    if (IsFirstPlayer)
        SaveInstallTimeData();
    else
        LoadInstallTimeData();
    LoadOptionSound();
    // The tables are read once: a start that already read them (to check the level asked for) keeps them.
    if (!SceneControlManager::IsCurrentSceneType(SceneType::MapTool))
        if (ServerDataTable* tables = ServerDataTable::Instance(); tables && !tables->IsLocalTableLoaded())
            tables->LoadTableFromLocalFile();
    // The pre-booster marks are not stored; each start begins with none chosen.
    markPreBooster.fill(false);
    runPreBooster.fill(false);
    // A country code found by an earlier start is reused, and the geo-IP request is made only
    // while none is stored.
    countryCode = PlayerPrefs::GetString(kCountryCode, "");
    if (countryCode.empty())
        StartRoutine(WaitCheckCountryCode());
    else
        CheckCountryAD(countryCode);
    engine::Debug::Log("system lang code : " + engine::EnumName(engine::Application::systemLanguage()));
}

void PlayerDataManager::LoadStoredState() {
    // The defaults describe a new player: no coins, full lives and one of each booster.
    Coin = PlayerPrefs::GetInt(kCoin, 0);
    Life = PlayerPrefs::GetInt(kLife, MaxLIfe);
    LifeChargeTime = PlayerPrefs::GetLong(kLifeChargeTime, 0);
    // The tick counts are also kept as DateTime values marked UTC because SecondsSince subtracts
    // them from UtcNow. A LifeChargeTime of 0 means that no charge is running.
    LifeChargeDateTime = engine::DateTime(LifeChargeTime, engine::DateTimeKind::Utc);
    LifeInfinityStartTime = PlayerPrefs::GetLong(kLifeInfinityStart, 0);
    LifeInfinityStartDateTime = engine::DateTime(LifeInfinityStartTime, engine::DateTimeKind::Utc);
    LifeInfinityTime = PlayerPrefs::GetLong(kLifeInfinityTime, 0);
    for (int i = 0; i < BoosterKinds; ++i)
        BoosterCount[static_cast<std::size_t>(i)] = PlayerPrefs::GetInt(BoosterKey(i), 1);
}

// The missing key reads as 1 and is then set to 0, so the flag is true on the first start only. A
// second call in the same run would already turn it off. In Start the Save follows in
// LoadLastLoginDateTime.
void PlayerDataManager::MarkFirstPlay() {
    IsFirstPlayer = PlayerPrefs::GetInt(kFirstPlay, 1) == 1;
    if (IsFirstPlayer) PlayerPrefs::SetInt(kFirstPlay, 0);
}

void PlayerDataManager::LoadPayInfo() {
    PayCount = PlayerPrefs::GetInt(kPayCount, 0);
    PayTotalDollar = PlayerPrefs::GetFloat(kPayTotal, 0);
    LastPayUnixTimeStamp = PlayerPrefs::GetInt(kPayDate, 0);
    EnabledDoubleShopCoin = PlayerPrefs::GetInt(kDoubleShop, 0) != 0;
    StepPackageIndex = PlayerPrefs::GetInt(kStepPackage, 0);
}

void PlayerDataManager::LoadLevelProgress() {
    // Cleared first because ReadLevelArray only adds or overwrites entries; levels missing from
    // the stored text would otherwise survive a reload.
    dicPlayedLevelScore.clear();
    dicPlayedLevelStarPoint.clear();
    CurrentLevelNo = PlayerPrefs::GetInt(kLocalGid, 1);
    AllLevelCleared = PlayerPrefs::GetBool(kAllClearedLevel, false);
    ReadLevelArray(kLevelScores, dicPlayedLevelScore);
    ReadLevelArray(kLevelStars, dicPlayedLevelStarPoint);
}

// The presence of a readable login date separates a returning player from a fresh install. The old
// date is read before the new one is written, so lastLoginDateTime holds the previous login rather
// than this one. On a fresh install IsFirstSession is left as it was.
void PlayerDataManager::LoadLastLoginDateTime() {
    engine::DateTime stored;
    if (ReadStoredDate(kLastLogin, stored)) {
        IsFirstAppInstall = false;
        IsFirstSession = false;
        lastLoginDateTime = stored;
    } else {
        IsFirstAppInstall = true;
        lastLoginDateTime = engine::Clock::Now();
    }
    WriteStoredDate(kLastLogin, engine::Clock::Now());
    PlayerPrefs::Save();
}

void PlayerDataManager::SaveInstallTimeData() {
    InstallDateTime = engine::Clock::UtcNow();
    installTime = InstallDateTime.Ticks();
    PlayerPrefs::SetLong(kInstallTime, installTime);
    PlayerPrefs::Save();
}

// Without a stored value the ticks are 0, which makes InstallDateTime the earliest date and not
// the current one.
void PlayerDataManager::LoadInstallTimeData() {
    installTime = PlayerPrefs::GetLong(kInstallTime, 0);
    InstallDateTime = engine::DateTime(installTime, engine::DateTimeKind::Utc);
}

bool PlayerDataManager::ParseStoredDate(std::string_view text, engine::DateTime& out) {
    engine::DateTime read;
    if (!engine::DateTime::TryParse(text, read)) return false;
    // A UTC text is shifted, while a text without a zone is only labelled local. On a device nine
    // hours ahead of UTC, 10:00 UTC becomes 19:00, but a plain 10:00 stays 10:00.
    out = read.Kind() == engine::DateTimeKind::Utc ? read.ToLocalTime()
                                                   : engine::DateTime::SpecifyKind(read, engine::DateTimeKind::Local);
    return true;
}

// ---- device and country ---------------------------------------------------------------------

std::string PlayerDataManager::GetDeviceID() {
    // Looks in memory, then in PlayerPrefs, and makes a new id only when both are empty. If the
    // generator returns nothing, the id stays empty and the next call tries again.
    if (deviceID.empty()) deviceID = PlayerPrefs::GetString(kDevice, "");
    if (deviceID.empty()) {
        // No platform identifier on Linux: a random id, made once and kept.
        deviceID = RandomStringGenerator::RandomString(32, "0123456789abcdef").value_or("");
        // This switch only picks a log text; the id is the same in each case.
        switch (AppEventManager::m_TempBox.isUseDeviceIDForADID) {
            case 0:
                engine::Debug::Log("Use device ID : N/A");
                break;
            case 1:
                engine::Debug::Log("Use device ID : TRUE");
                break;
            case -1:
                engine::Debug::Log("Use device ID : FALSE");
                break;
            default:
                break;
        }
        PlayerPrefs::SetString(kDevice, deviceID);
        PlayerPrefs::Save();
    }
    return deviceID;
}

// The answer arrives through a callback, so a call made before it returns whatever the static
// fields hold at that moment. Until IsSetAdsID is set, each call asks again. With tracking off the
// result is empty even when an id was delivered.
std::string PlayerDataManager::GetAdvertisingIdentifier() {
    if (!IsSetAdsID)
        engine::Application::RequestAdvertisingIdentifierAsync(
            [](const std::string& id, bool trackingEnabled, const std::string& error) {
                IsSetAdsID = true;
                AdsID = id;
                AdsTrackingEnabled = trackingEnabled;
                // The id itself stays out of the log.
                engine::Debug::Log(fmt::format("advertisingId : {0}, trackingEnabled : {1}, error : {2}",
                                               id.empty() ? "" : "***", trackingEnabled ? "True" : "False", error));
            });
    return AdsTrackingEnabled ? AdsID : std::string();
}

// Only ever switches the flag on; for other codes it is left as it stands.
void PlayerDataManager::CheckCountryAD(const std::string& code) {
    if (code == "IN" || code == "ID" || code == "PH")
        AdNetworkManager::Instance()->SelectedInterstitialCountryAD = true;
}

// Each early exit leaves countryCode empty and nothing stored, so the next start asks again.
engine::Routine PlayerDataManager::WaitCheckCountryCode() {
    if (GlobalSetting::GeoIpURL.empty()) co_return;
    // Kept apart from the query because the log lines below print address, and the query carries
    // the key.
    const std::string address = GlobalSetting::GeoIpURL + "json/";
    auto request = engine::WebRequest::Get(address + "?fields=49155&key=" + engine::WebRequest::Escape(kGeoIpKey));
    request.SetTimeout(kGeoIpTimeout);
    auto answer = request.Send();
    co_await answer;
    if (answer->result() != engine::WebRequestResult::Success) {
        engine::Debug::Log(address + " : " + answer->error());
        co_return;
    }
    const auto location = engine::json::ReadRecord<LocationData>(answer->text());
    if (!location) co_return;
    if (!IsCountryCode(location->countryCode)) {
        engine::Debug::LogWarning(address + " : the answer holds no country code");
        co_return;
    }
    // Stored only after the code has passed IsCountryCode, because a stored code stops later
    // starts from asking.
    countryCode = location->countryCode;
    PlayerPrefs::SetString(kCountryCode, countryCode);
    PlayerPrefs::Save();
    CheckCountryAD(countryCode);
}

void PlayerDataManager::SetSessionStartDateTimeString() {
    WriteStoredDate(kSessionStart, engine::Clock::Now());
    PlayerPrefs::Save();
}

void PlayerDataManager::SetSessionEndDateTimeString() {
    WriteStoredDate(kSessionEnd, engine::Clock::Now());
    PlayerPrefs::Save();
}

std::string PlayerDataManager::GetSessionStartDateTimeString() {
    return PlayerPrefs::GetString(kSessionStart, "");
}

std::string PlayerDataManager::GetSessionEndDateTimeString() {
    return PlayerPrefs::GetString(kSessionEnd, "");
}

// ---- sound options -------------------------------------------------------------------------

void PlayerDataManager::ApplySound() const {
    // Music is silenced by volume and effects by a mute switch, so both options can be applied
    // again at any time from the two flags.
    engine::SoundManager::SetMusicVolume(IsOnSoundBGM ? 1.0f : 0.0f);
    engine::SoundManager::SetSFXMuted(!IsOnSoundEffect);
}

void PlayerDataManager::LoadOptionSound() {
    IsOnSoundBGM = PlayerPrefs::GetInt(kSoundBGM, 1) == 1;
    IsOnSoundEffect = PlayerPrefs::GetInt(kSoundEffect, 1) == 1;
    // Cuts off effects that are already playing before the options are applied.
    if (!IsOnSoundEffect) engine::SoundManager::StopAllSFX();
    ApplySound();
}

// Writes the keys without calling Save, unlike the coin and life writers.
void PlayerDataManager::SaveOptionSound() {
    PlayerPrefs::SetInt(kSoundBGM, IsOnSoundBGM ? 1 : 0);
    PlayerPrefs::SetInt(kSoundEffect, IsOnSoundEffect ? 1 : 0);
    ApplySound();
}

// ---- coins ---------------------------------------------------------------------------------

void PlayerDataManager::IncreaseCoin(int incCoin) {
    SetCoin(Coin + incCoin);
}

void PlayerDataManager::DecreaseCoin(int decCoin) {
    SetCoin(Coin - decCoin);
}

// The balance changes in this one place, so the member and the stored value move together and are
// saved at once.
void PlayerDataManager::SetCoin(int coin) {
    Coin = coin;
    PlayerPrefs::SetInt(kCoin, Coin);
    PlayerPrefs::Save();
}

// ---- lives ---------------------------------------------------------------------------------

void PlayerDataManager::StoreLife() {
    PlayerPrefs::SetInt(kLife, Life);
    PlayerPrefs::Save();
}

// The charge time is set first because StoreLife ends with the Save that covers both keys.
void PlayerDataManager::StoreLifeAndCharge() {
    PlayerPrefs::SetLong(kLifeChargeTime, LifeChargeTime);
    StoreLife();
}

// LifeChargeDateTime keeps its old value here, so LifeChargeTime == 0 is the test for "no charge
// running", not the DateTime.
void PlayerDataManager::FillLives() {
    Life = MaxLIfe;
    LifeChargeTime = 0;
    StoreLifeAndCharge();
}

void PlayerDataManager::StartLifeCharge() {
    LifeChargeDateTime = engine::Clock::UtcNow();
    LifeChargeTime = LifeChargeDateTime.Ticks();
    PlayerPrefs::SetLong(kLifeChargeTime, LifeChargeTime);
    PlayerPrefs::Save();
}

void PlayerDataManager::DecreaseLife() {
    --Life;
    StoreLife();
    // A charge already running is left alone, so losing a second life does not restart the
    // countdown for the first.
    if (LifeChargeTime == 0) StartLifeCharge();
}

// Reaching the maximum goes through FillLives, which also ends the charge; below it the running
// charge keeps its start time.
void PlayerDataManager::IncreaseLife() {
    ++Life;
    if (Life >= MaxLIfe)
        FillLives();
    else
        StoreLife();
}

void PlayerDataManager::SetLife(int life) {
    Life = life;
    StoreLife();
    // The order of these two checks matters for a count above the maximum. With MaxLIfe at 5 and
    // no charge running, SetLife(7) first starts a charge, and the next line then sees it and
    // brings Life back to 5. Exactly 5 with no charge running triggers neither.
    if (Life != MaxLIfe && LifeChargeTime == 0) StartLifeCharge();
    if (Life >= MaxLIfe && LifeChargeTime != 0) FillLives();
}

// Credits one life for each full ChargingTime since the charge began and returns true once the
// lives are full. With a ChargingTime of 1800 and 4000 seconds gone, n is 2.
bool PlayerDataManager::CalcLife() {
    const auto elapsed = static_cast<std::int64_t>(SecondsSince(LifeChargeDateTime));
    // A clock set back gives a negative time: nothing is credited (and nothing taken).
    const std::int64_t n = std::max<std::int64_t>(elapsed / ChargingTime, 0);
    // Compared before adding, so a long absence neither overflows nor falls short from below zero.
    if (Life + n < MaxLIfe) {
        Life += static_cast<int>(n);
        // The start moves on by the credited periods, not to the current time, so the begun period
        // is kept: of 4000 seconds at 1800 each, 3600 are used up and 400 still count towards the
        // next life.
        LifeChargeDateTime = LifeChargeDateTime.AddTicks(n * ChargingTime * engine::TimeSpan::TicksPerSecond);
        LifeChargeTime = LifeChargeDateTime.Ticks();
        StoreLifeAndCharge();
        return false;
    }
    FillLives();
    return true;
}

std::string PlayerDataManager::GetLifeChargeTime() {
    const std::string full = LocalizingStringManager::Instance()->GetLangValue("LIFE_FULL");
    if (LifeChargeTime == 0) return full;
    const double e = SecondsSince(LifeChargeDateTime);
    // Asking for the text can itself credit lives, because CalcLife runs as soon as more than one
    // period has passed.
    if (e > ChargingTime && CalcLife()) return full;
    // The e read earlier is still good after CalcLife, which moves the start by whole periods and
    // so leaves the remainder unchanged. For e = 4000 and a period of 1800 the remainder is 400,
    // the rest 1400 and the text "23:20".
    const std::int64_t rest = ChargingTime - static_cast<std::int64_t>(e) % ChargingTime;
    return engine::Format("{0:D2}:{1:D2}", rest / 60, rest % 60);
}

bool PlayerDataManager::AbleLife() {
    return Life > 0 || IsInfinityLife();
}

bool PlayerDataManager::AbleLifeShop() {
    return Life < MaxLIfe && !IsInfinityLife();
}

// Needs an empty life count as well as the time gap; unlimited life is not considered here.
bool PlayerDataManager::AbleLifeAdsShow() const {
    return SecondsSince(LifeLastAdsShowTime) >= LifeShowAdsTimeGap && Life == 0;
}

// Held in memory only: no PlayerPrefs key is written for it here.
void PlayerDataManager::SetLifeAdsShowTime() {
    LifeLastAdsShowTime = engine::Clock::UtcNow();
}

// A query with a side effect: the first call after the time has run out clears the stored length
// and start. The end is exclusive, so with a length of 1800 the call at exactly 1800 seconds
// returns false.
bool PlayerDataManager::IsInfinityLife() {
    if (LifeInfinityTime == 0) return false;
    if (SecondsSince(LifeInfinityStartDateTime) < static_cast<double>(LifeInfinityTime)) return true;
    LifeInfinityTime = 0;
    LifeInfinityStartTime = 0;
    PlayerPrefs::SetLong(kLifeInfinityTime, 0);
    PlayerPrefs::SetLong(kLifeInfinityStart, 0);
    PlayerPrefs::Save();
    return false;
}

void PlayerDataManager::IncInifityLifeTime(int time) {
    // This check also clears a stretch that has run out, so a new one starts from now. One still
    // running keeps its start and only grows: 1800 seconds with 600 used, plus 3600, gives a
    // length of 5400 and 4800 left.
    if (!IsInfinityLife()) {
        LifeInfinityTime = 0;
        LifeInfinityStartDateTime = engine::Clock::UtcNow();
        LifeInfinityStartTime = LifeInfinityStartDateTime.Ticks();
        PlayerPrefs::SetLong(kLifeInfinityStart, LifeInfinityStartTime);
    }
    LifeInfinityTime += time;
    PlayerPrefs::SetLong(kLifeInfinityTime, LifeInfinityTime);
    PlayerPrefs::Save();
}

// Being const, this only reports and leaves the clearing of an expired stretch to IsInfinityLife.
// A rest of 3725 seconds reads "01:02:05".
std::string PlayerDataManager::GetInfinityLifeTime() const {
    const double e = SecondsSince(LifeInfinityStartDateTime);
    if (LifeInfinityTime == 0 || e > static_cast<double>(LifeInfinityTime)) return "--:--";
    const std::int64_t rest = LifeInfinityTime - static_cast<std::int64_t>(e);
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", rest / 3600 % 24, rest / 60 % 60, rest % 60);
}

// ---- boosters ------------------------------------------------------------------------------

void PlayerDataManager::UpdateBoosterData(BoosterType boosterType, int count) {
    if (!IsBooster(boosterType)) return;
    // count is the new total, not a change, and a negative one is stored as 0.
    BoosterCount[static_cast<std::size_t>(boosterType)] = std::max(count, 0);
    SaveBoosterData();
    // Listeners are told only in the game scene; elsewhere the count changes without an event.
    if (SceneControlManager::IsCurrentSceneType(SceneType::Game)) EventBoosterCountsChanged.Invoke();
}

void PlayerDataManager::IncreaseBoosterData(BoosterType boosterType, int incValue,
                                            AppEventManager::ItemEarnedBy earnedBy) {
    if (!IsBooster(boosterType)) return;
    const int old = BoosterCount[static_cast<std::size_t>(boosterType)];
    // Sent before the update so that the event carries the count from before the gain.
    AppEventManager::Instance()->SendAppEventInGameItemEarned(boosterType, earnedBy, incValue, 0, old);
    UpdateBoosterData(boosterType, old + incValue);
}

// Translates the server's item number first; an item that maps to no booster is dropped without an
// event.
void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue,
                                            AppEventManager::ItemEarnedBy earnedBy) {
    const BoosterType type = ServerDataTable::GetBoosterTypeFromServerItemIndex(static_cast<int>(itemIndex));
    if (IsBooster(type)) IncreaseBoosterData(type, incValue, earnedBy);
}

void PlayerDataManager::SaveBoosterData() {
    for (int i = 0; i < BoosterKinds; ++i)
        PlayerPrefs::SetInt(BoosterKey(i), BoosterCount[static_cast<std::size_t>(i)]);
    PlayerPrefs::Save();
}

// 0 is the answer for all other types, so it does not show that the type is a pre-booster.
int PlayerDataManager::GetPreBoosterIndex(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::PreHBomb:
            return 1;
        case BoosterType::PreSimpleBomb:
            return 2;
        default:
            return 0;
    }
}

// Despite its name, needException throws nothing: a type not found gives -1 without it, and a log
// line and 0 with it. 0 is also the index of the first entry, so only the -1 form lets a caller
// detect a miss.
int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) const {
    const auto found = std::find(enableBoosterIndexes.begin(), enableBoosterIndexes.end(), boosterType);
    if (found != enableBoosterIndexes.end()) return static_cast<int>(found - enableBoosterIndexes.begin());
    if (!needException) return -1;
    engine::Debug::Log("Exception : booster type is not exist. boosterType : " + engine::EnumName(boosterType));
    return 0;
}

void PlayerDataManager::CheatGetMoreBooster() {
    // The extra boosters stay in memory until something calls SaveBoosterData. The event is raised
    // in whatever scene is current.
    for (int& count : BoosterCount) ++count;
    EventBoosterCountsChanged.Invoke();
}

// ---- progress ------------------------------------------------------------------------------

void PlayerDataManager::SaveCurrentLevel() {
    // Calls no Save of its own; SaveLocalScoreAndStarPoint does that right after it.
    PlayerPrefs::SetInt(kLocalGid, CurrentLevelNo);
    PlayerPrefs::SetBool(kAllClearedLevel, AllLevelCleared);
}

void PlayerDataManager::UpdateLevelScore(int gid, int score, int starPoint) {
    if (gid <= CurrentLevelNo) {
        // Only the level the player stands on moves the progress; replaying an earlier one just
        // updates its results.
        if (gid == CurrentLevelNo) {
            if (!AllLevelCleared) {
                // Tens are tested first because they are multiples of five too: level 20 sets only
                // the bonus flag, while level 15 sets the spin flag, and only during an event.
                if (gid % 10 == 0)
                    isBonusLevelClear = true;
                else if (gid % 5 == 0 && SeasonSpinEventData::GetCurrentEvent() != SeasonSpinEvent::None)
                    isSeansonSpinEventLevelClear = true;
            }
            ++CurrentLevelNo;
            // After the last level the number stays at MAX_LEVEL, so replaying that level comes
            // through here again. AllLevelCleared then keeps the two flags above from being set a
            // second time.
            if (CurrentLevelNo > ServerDataTable::MAX_LEVEL) {
                AllLevelCleared = true;
                CurrentLevelNo = ServerDataTable::MAX_LEVEL;
            }
        }
        addedStarCount = 0;
        engine::Debug::Log(engine::Format("UpdateLevelScore = {0}, {1}, {2}", gid, score, starPoint));
    }
    // Comes after the step forward because the arrays are sized by CurrentLevelNo and the same
    // call stores the new level number.
    SaveLocalScoreAndStarPoint(gid, score, starPoint);
}

void PlayerDataManager::SaveLocalScoreAndStarPoint(int gid, int score, int starPoint) {
    if (CurrentLevelNo <= 0) return;
    // One element more than the level number, so that a level's number is its index; element 0
    // stays 0.
    std::vector<int> scores(static_cast<std::size_t>(CurrentLevelNo) + 1, 0);
    std::vector<int> stars(scores.size(), 0);
    auto keep = [gid](std::map<int, int>& best, int k, int result) {
        // Keeps the best result per level. For gid 3 with a stored 80, a score of 100 replaces it
        // and 60 does not. Levels without an entry get 0, or the result itself when they are the
        // level just played.
        auto [entry, added] = best.try_emplace(k, k == gid ? result : 0);
        if (!added && k == gid && result > entry->second) entry->second = result;
        return entry->second;
    };
    // A gid above CurrentLevelNo is never reached by this loop, so its result is not recorded.
    for (int k = 1; k <= CurrentLevelNo; ++k) {
        scores[static_cast<std::size_t>(k)] = keep(dicPlayedLevelScore, k, score);
        stars[static_cast<std::size_t>(k)] = keep(dicPlayedLevelStarPoint, k, starPoint);
    }
    PlayerPrefs::SetString(kLevelScores, engine::json::WriteRecord(scores));
    PlayerPrefs::SetString(kLevelStars, engine::json::WriteRecord(stars));
    SaveCurrentLevel();
    PlayerPrefs::Save();
}

int PlayerDataManager::GetLevelStarCount(int gid) const {
    const auto found = dicPlayedLevelStarPoint.find(gid);
    // A level never played has no entry and counts as 0 stars.
    return found == dicPlayedLevelStarPoint.end() ? 0 : std::min(found->second, MapData::MAX_STAR_COUNT);
}

int PlayerDataManager::GetEpidoseStarCount(int curEpisode) const {
    const int episode = curEpisode == 0 ? MapData::GetEpsidoeNoByLevel(CurrentLevelNo) : curEpisode;
    const int perEpisode = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
    int total = 0;
    // Episodes count from 1. With 20 levels per episode, episode 3 covers levels 41 to 60. Levels
    // without an entry add nothing.
    for (int level = (episode - 1) * perEpisode + 1; level <= episode * perEpisode; ++level)
        if (const auto found = dicPlayedLevelStarPoint.find(level); found != dicPlayedLevelStarPoint.end())
            total += found->second;
    return total;
}

// ---- purchases and offers ------------------------------------------------------------------

void PlayerDataManager::SavePayInfo() {
    PlayerPrefs::SetInt(kPayCount, PayCount);
    PlayerPrefs::SetFloat(kPayTotal, PayTotalDollar);
    PlayerPrefs::SetInt(kPayDate, LastPayUnixTimeStamp);
    PlayerPrefs::SetInt(kDoubleShop, EnabledDoubleShopCoin ? 1 : 0);
}

void PlayerDataManager::IncStepPackageIndex() {
    // The index stops at 4, so further calls store the same value again.
    StepPackageIndex = std::min(StepPackageIndex + 1, 4);
    PlayerPrefs::SetInt(kStepPackage, StepPackageIndex);
}

void PlayerDataManager::SetBuyBoosterPack(BoosterPackType packType) {
    const std::string key = kBuyBoosterPack + engine::EnumName(packType);
    // The purchase is recorded twice: in the map for the server and under the same key in
    // PlayerPrefs. IsBuyBoosterPack looks only at PlayerPrefs.
    dicSyncToServerEtc[key] = 1;
    PlayerPrefs::SetInt(key, 1);
}

bool PlayerDataManager::IsBuyBoosterPack(BoosterPackType packType) const {
    return PlayerPrefs::GetInt(kBuyBoosterPack + engine::EnumName(packType), 0) != 0;
}

// ---- daily bonus ---------------------------------------------------------------------------

void PlayerDataManager::LoadLastDailyBonusDate() {
    engine::DateTime stored;
    // With no readable date the last bonus is set to one day ago, so a new player does not appear
    // to have received today's.
    lastRecvDailyBonusDateTime = ReadStoredDate(kLastDailyBonus, stored) ? stored : engine::Clock::Now().AddDays(-1);
}

void PlayerDataManager::SetDailyBonusReceived() {
    lastRecvDailyBonusDateTime = engine::Clock::Now();
    // ISO-8601 like the coin shop's daily free coins; the older "MM/dd/yyyy" text still reads.
    PlayerPrefs::SetString(kLastDailyBonus, lastRecvDailyBonusDateTime.ToIsoString());
}

// ---- rewards -------------------------------------------------------------------------------

void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, AppEventManager::ItemEarnedBy earnedBy,
                                         int gid, bool holdOnUpdateCoin) {
    switch (itemIndex) {
        case ServerItemIndex::BoosterHammer:
        case ServerItemIndex::BoosterCandyPack:
        case ServerItemIndex::BoosterShuffle:
        case ServerItemIndex::BoosterHBomb:
        case ServerItemIndex::BoosterVBomb:
        case ServerItemIndex::PreBoosterPlusMove:
        case ServerItemIndex::PreBoosterHBomb:
        case ServerItemIndex::PreBoosterSimpleBomb:
            IncreaseBoosterData(itemIndex, count, earnedBy);
            return;
        case ServerItemIndex::Coin: {
            if (FBAppEvent_GetData* record = AppEventDataManager::Instance()->GetData<FBAppEvent_GetData>()) {
                // The record is filled and the Firebase event sent before the coins are added, so
                // what they read of the balance is the old one.
                record->SetCaptureData();
                record->SetAmt(count);
                record->SetOrigin(earnedBy);
            }
            AppEventManager::Instance()->SendFirebaseAppEvent_Get();
            // Kept because the event below reports both balances, and IncreaseCoin overwrites the
            // old one.
            const int before = Coin;
            IncreaseCoin(count);
            // Assigned on each coin reward, so passing false also lifts a hold set earlier.
            CounterHolds::coin = holdOnUpdateCoin;
            AppEventManager::Instance()->SendAppEventCoinEarned(gid, before, count, Coin, earnedBy);
            return;
        }
        // Items that are neither boosters nor coins are ignored without a log line.
        default:
            return;
    }
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex, int count) {
    return "x " + std::to_string(count);
}

std::string PlayerDataManager::GetJsonSaveDataForBackup() const {
    nlohmann::json backup;
    // Read straight from PlayerPrefs because GetDeviceID would create an id when there is none;
    // the field is then empty.
    backup[kDevice] = PlayerPrefs::GetString(kDevice, "");
    backup[kLocalGid] = CurrentLevelNo;
    for (int i = 0; i < BoosterKinds; ++i) backup[BoosterKey(i)] = BoosterCount[static_cast<std::size_t>(i)];
    return engine::json::Dump(backup);
}
