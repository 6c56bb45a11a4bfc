/*
 * Builds the parameters that analytics events have in common. SetCommonParamList walks two lists:
 * SetParam handles values that need only the current state, SetParamIncGID those that depend on a
 * level number. Values are worked out at the moment of the call from the installed
 * AnalyticsGameFacts, the clock, the global settings and the hub's m_TempBox, so the box must be
 * up to date before an event collects its parameters. Without a player, defaults such as 0 or -1
 * are used. The other functions turn enum values into fixed English texts.
 */
#include "services/AppEventCommonParameters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "engine/render/Screen.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "services/AppEventParams.h"
#include "services/AppEventUtil.h"

namespace {

using ParamType = AppEventCommonParam::ParamType;
using ParamTypeIncGID = AppEventCommonParam::ParamTypeIncGID;

// Sunday comes first because the weekday number serves as the index.
const std::array<std::string, 7> kEnglishDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::array<std::string, 7>& DayNames() {
    // A changeable copy, so SetDayNames can replace the names while ResetDayNames still has the
    // English ones to return to.
    static std::array<std::string, 7> names = kEnglishDayNames;
    return names;
}

engine::DateTime DateOf(const engine::DateTime& value) {
    // Drops the time of day, so the difference of two results is a whole number of days.
    return engine::DateTime(value.Year(), value.Month(), value.Day(), value.Kind());
}

// The key of a common value: its name, which lives as long as the process.
template <typename E>
std::string_view KeyOf(E value) {
    // FindName gives a pointer to the stored name, so the view outlives this call; a value without
    // a name gives an empty key.
    const std::string* name = EnumInfoOf(E{}).FindName(static_cast<std::int64_t>(value));
    return name ? std::string_view(*name) : std::string_view();
}

// The stored session end, when it reads as a date.
bool SessionEnd(engine::DateTime& out) {
    const std::optional<engine::DateTime> end = AnalyticsGameFacts::Get().SessionEnd();
    // Leaves out untouched, so callers must test the result before reading it.
    if (!end) return false;
    out = *end;
    return true;
}

}  // namespace

int AppEventCommonParameters::Coins() {
    const AnalyticsPlayer* player = Player();
    return player ? player->Coin : 0;
}

const AnalyticsPlayer* AppEventCommonParameters::Player() {
    // Asked anew at each call and null without a player, so each use needs its own check.
    return AnalyticsGameFacts::Get().Player();
}

void AppEventCommonParameters::SetDayNames(const std::array<std::string, 7>& names) {
    DayNames() = names;
}

void AppEventCommonParameters::ResetDayNames() {
    DayNames() = kEnglishDayNames;
}

std::string AppEventCommonParameters::TimeStampDay() {
    std::string day = DayNames()[static_cast<int>(engine::Clock::Now().DayOfWeek()) % 7];
    // std::toupper is undefined for negative values, so each byte passes through unsigned char,
    // which matters for non-English names. "Sun" becomes "SUN".
    std::transform(day.begin(), day.end(), day.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return day;
}

std::string AppEventCommonParameters::TimeStampTimeInADay() {
    const engine::DateTime now = engine::Clock::Now();
    // Integer division rounds down to the half hour: at 14:47 the minutes are 47 / 30 * 30 = 30,
    // giving "14:30".
    return engine::Format("{0:00}:{1:00}", now.Hour(), now.Minute() / 30 * 30);
}

std::string AppEventCommonParameters::LifeRemains() {
    const AnalyticsPlayer* player = Player();
    if (!player) return "0";
    if (player->IsInfinityLife()) return "Unlimited Life";
    // A life still to come back is counted in, then the sum is capped: Life 3 with one pending
    // reports 4, Life 5 with one pending stays 5.
    const int lives = player->Life + (player->NeedGameClearAfterLifeIncrease ? 1 : 0);
    return std::to_string(std::min(lives, AnalyticsPlayer::MaxLIfe));
}

AppEventValue AppEventCommonParameters::AveragePricePerPurchase(float totalDollar, int count) {
    // Besides a division by zero this keeps out NaN, infinite and negative totals; all of them
    // report the integer 0.
    if (count <= 0 || !std::isfinite(totalDollar) || totalDollar < 0) return AppEventValue(0);
    const float average = totalDollar / static_cast<float>(count);
    // Rounds to one decimal: 10 dollars over 3 purchases average 3.333, times 10 rounds to 33,
    // giving 3.3.
    return AppEventValue(static_cast<float>(std::round(average * 10.0f) / 10.0f));
}

int AppEventCommonParameters::SessionTimeInSeconds() {
    const AppEventManager* hub = AppEventManager::Instance();
    const std::int64_t start = hub ? hub->startTimeAfterLogin : 0;
    std::int64_t elapsed = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow()) - start;
    // A clock set back counts as no time; a start from another age cannot pass an int.
    elapsed = std::max<std::int64_t>(elapsed, 0);
    // Rounds up to full tens of seconds: 41 elapsed seconds give ceil(4.1) = 5 and report 50,
    // while exactly 40 stays 40.
    const double tens = std::ceil(static_cast<float>(elapsed) / 10.0f);
    // The limit is applied while the value is still a double, because casting one beyond the int
    // range is undefined.
    return static_cast<int>(std::min(tens * 10.0, static_cast<double>(std::numeric_limits<int>::max())));
}

int AppEventCommonParameters::LevelHighestPlayable() {
    const AnalyticsPlayer* player = Player();
    if (!player) return 1;
    const int current = player->CurrentLevelNo;
    // With MAX_LEVEL 200 a player at level 200 gets 201, so SetParamIncGID reports level 200 as
    // cleared before and not as a first clear.
    return current == player->MAX_LEVEL ? current + 1 : current;
}

int AppEventCommonParameters::HoursSinceLastSessionEnd() {
    engine::DateTime end;
    if (!SessionEnd(end)) return -1;
    const double hours = (engine::Clock::Now() - end).TotalHours();
    // Marks a session end that lies ahead of the clock, kept apart from -1 for no stored end.
    // DaysSinceLastSessionEnd uses -101 for the same case.
    if (hours < 0) return -100;
    // The cast cuts to whole hours, so 1.9 hours report 1; the limit comes first to keep the cast
    // in range.
    return static_cast<int>(std::min(hours, static_cast<double>(std::numeric_limits<int>::max())));
}

int AppEventCommonParameters::DaysSinceLastSessionEnd() {
    engine::DateTime end;
    if (!SessionEnd(end)) return -1;
    // Must come before GetDurationLocalDays, which returns 0 for a future date and would make it
    // look like today.
    if (engine::Clock::Now().Ticks() < end.Ticks()) return -101;
    return GetDurationLocalDays(end);
}

std::string AppEventCommonParameters::DateOfInstall() {
    const AnalyticsPlayer* player = Player();
    const std::int64_t ticks = player ? player->installTime : 0;
    // Without a stored install time the Unix epoch stands in and the result is "19700101". The
    // date stays in UTC, unlike in GetDurationAfterAccountCreated, which converts to local time.
    const engine::DateTime install =
        ticks > 0 ? engine::DateTime(ticks, engine::DateTimeKind::Utc) : engine::DateTime::FromUnixSeconds(0);
    return engine::Format("{0:0000}{1:00}{2:00}", install.Year(), install.Month(), install.Day());
}

// Adds at most one entry, keyed by the enum value's own name, so renaming a value in the enum
// changes the key that is sent. The player may be null, so a case that reads it needs a fallback.
void AppEventCommonParameters::SetParam(AppEventParams& dicParam, ParamType paramType) {
    const std::string_view key = KeyOf(paramType);
    const AnalyticsPlayer* player = Player();
    const AppEventTempBox& box = AppEventManager::m_TempBox;
    // No player counts as no purchases, which leads the purchase cases below to their defaults.
    const int payCount = player ? player->PayCount : 0;
    switch (paramType) {
        case ParamType::TIME_STAMP_DAY:
            return dicParam.Set(key, TimeStampDay());
        case ParamType::TIME_STAMP_TIME_IN_A_DAY:
            return dicParam.Set(key, TimeStampTimeInADay());
        case ParamType::PLATFORM:
            return dicParam.Set(key, GetPlatformName());
        case ParamType::PLAYER_LIFE_REMAINS:
            return dicParam.Set(key, LifeRemains());
        case ParamType::PLAYER_ITEM_REMAINS_MAGICHAMMER:
            return dicParam.Set(key, player ? player->BoosterCount[0] : 0);
        case ParamType::PLAYER_ITEM_REMAINS_CANDYBOMB:
            return dicParam.Set(key, player ? player->BoosterCount[1] : 0);
        case ParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR:
            return dicParam.Set(key, player ? player->PayTotalDollar : 0.0f);
        case ParamType::PLAYER_TOTAL_PURCHASE_COUNT:
            return dicParam.Set(key, payCount);
        case ParamType::PLAYER_AVERAGE_PRICE_PER_PURCHASE:
            return dicParam.Set(key, AveragePricePerPurchase(player ? player->PayTotalDollar : 0.0f, payCount));
        case ParamType::PLAYER_DAYS_SINCE_INSTALL:
            return dicParam.Set(key, GetDurationAfterAccountCreated());
        case ParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE:
            // -1 means no purchase was made; a purchase made today gives 0 from GetDurationDays.
            return dicParam.Set(key, payCount != 0 && player ? GetDurationDays(player->LastPayUnixTimeStamp) : -1);
        case ParamType::PLAYER_DAYS_SINCE_LAST_LOGIN: {
            // Stays -1 without a player or on the first install. A last login ahead of the clock
            // gives -101, and that test comes first, so it wins even on a first install.
            int days = -1;
            if (player) {
                if (engine::Clock::Now().Ticks() < player->lastLoginDateTime.Ticks())
                    days = -101;
                else if (!player->IsFirstAppInstall)
                    days = GetDurationLocalDays(player->lastLoginDateTime);
            }
            return dicParam.Set(key, days);
        }
        case ParamType::PLAYER_DATE_OF_INSTALL:
            return dicParam.Set(key, DateOfInstall());
        case ParamType::PLAYER_LEVEL_HIGHEST_PLAYABLE:
            return dicParam.Set(key, LevelHighestPlayable());
        // These keys are still sent, with a constant 0, whereas the types in the default case add
        // no key at all.
        case ParamType::PLAYER_NUMBER_OF_GAME_FRIENDS:
        case ParamType::PLAYER_WATER_REMAINS_BEFORE_EVENT:
        case ParamType::PLAYER_STARCANDY_REMAINS_BEFORE_EVNET:
        case ParamType::PLAYER_RESOURCE_REMAINS_WATER:
        case ParamType::PLAYER_RESOURCE_REMAINS_STARCANDY:
            return dicParam.Set(key, 0);
        case ParamType::DID_PLAYER_EVER_PAY:
            return dicParam.Set(key, GetYesOrNo(payCount > 0));
        case ParamType::IS_FIRST_SESSION:
            return dicParam.Set(key, GetYesOrNo(player && player->IsFirstSession));
        case ParamType::SESSION_TIME_IN_SECONDS:
            return dicParam.Set(key, SessionTimeInSeconds());
        case ParamType::SESSION_COUNT_PLAY:
            return dicParam.Set(key, box.sessionGamePlayCount);
        case ParamType::SESSION_COUNT_CLEAR:
            return dicParam.Set(key, box.sessionGameClearCount);
        case ParamType::SESSION_COUNT_FAIL:
            return dicParam.Set(key, box.sessionGameFailCount);
        case ParamType::SESSION_SPENT_COIN:
            return dicParam.Set(key, box.TotalSpentCoin);
        case ParamType::SESSION_SPENT_INGAME_ITEMS:
            return dicParam.Set(key, box.TotalSpendInGameItemsCount);
        case ParamType::ORIENTATION:
            // A square screen counts as portrait, since landscape needs the height to be strictly
            // smaller.
            return dicParam.Set(key, engine::Screen::height() < engine::Screen::width() ? "Landscape" : "Portrait");
        case ParamType::NEEDED_COINS_FOR_WHAT:
            return dicParam.Set(key, GetCoinCategroyString(box.coinCategory));
        case ParamType::WHERE: {
            const AnalyticsGameFacts& facts = AnalyticsGameFacts::Get();
            return dicParam.Set(key, GetWhereSceneType(facts.CurrentSceneType(), facts.CurrentPopup()));
        }
        case ParamType::OS_VERSION:
            return dicParam.Set(key, AnalyticsGameFacts::Get().OperatingSystem());
        case ParamType::DEVICE_MODEL:
            return dicParam.Set(key, AnalyticsGameFacts::Get().DeviceModel());
        case ParamType::SCREEN_RESOLUTION:
            return dicParam.Set(key, engine::Format("{0}x{1}", engine::Screen::width(), engine::Screen::height()));
        case ParamType::PLAYER_HOURS_SINCE_LAST_SESSION_END:
            return dicParam.Set(key, HoursSinceLastSessionEnd());
        case ParamType::PLAYER_DAYS_SINCE_LAST_SESSION_END:
            return dicParam.Set(key, DaysSinceLastSessionEnd());
        case ParamType::VERSION_MOBILE_CLIENT:
            return dicParam.Set(key, GlobalSetting::GetFullVersion());
        case ParamType::PREVIOUSLY_CLEARED_COUNT:
            return dicParam.Set(key, box.prevGameClearCount);
        case ParamType::PREVIOUSLY_FAIL_COUNT:
            return dicParam.Set(key, box.prevGameFailCount);
        case ParamType::IS_ORGANIC_PRESUMABLY:
            // Organic means only that no ad network name is set; AD_NETWORK then reads "N/A".
            return dicParam.Set(key, GetYesOrNo(adNetworkName.empty()));
        case ParamType::AD_NETWORK:
            return dicParam.Set(key, adNetworkName.empty() ? std::string("N/A") : adNetworkName);
        case ParamType::AD_CAMPAIGN_NAME:
            return dicParam.Set(key, adCampaignName.empty() ? std::string("N/A") : adCampaignName);
        case ParamType::PLAYER_COIN_BALANCE_BEFORE_EVENT:
            return dicParam.Set(key, Coins());
        case ParamType::DYNAMIC_BALANCING:
            return dicParam.Set(key, "NORMAL");
        case ParamType::NUMBER_OF_ITEMS_USED:
            return dicParam.Set(key, static_cast<int>(box.listUsedBoosterOrder.size()));
        case ParamType::SESSION_TIME_IN_MINUTES:
            // Divides the seconds after their rounding to tens: 55 elapsed seconds become 60 and
            // report 1 minute, 50 report 0.
            return dicParam.Set(key, SessionTimeInSeconds() / 60);
        default:
            // PLAYER_UID, PLAYER_LOGGED_IN_AS, PLAYER_ITEM_REMAINS_CANDYCRANE, PLAYER_STAGE_HIGHEST_PLAYABLE,
            // BUFFS_APPLIED, AVERAGE_STARS_EARNED and Max add nothing.
            return;
    }
}

// gid is the level number the event is about. The value -1 stands for no level, but only the
// ever-cleared case treats it specially; the others use it as it is.
void AppEventCommonParameters::SetParamIncGID(AppEventParams& dicParam, ParamTypeIncGID paramType, int gid) {
    const std::string_view key = KeyOf(paramType);
    switch (paramType) {
        case ParamTypeIncGID::LEVEL_NUMBER:
        case ParamTypeIncGID::LEVEL_NUMBER_LAST_PLAYED:
            return dicParam.Set(key, gid);
        case ParamTypeIncGID::LEVEL_GAME_MODE:
            return dicParam.Set(key, MapData::GetGameMode(gid));
        case ParamTypeIncGID::LEVEL_PLAY_TYPE:
            return dicParam.Set(key, AppEventManager::GetLevelPlayType(gid));
        case ParamTypeIncGID::IS_FIRST_CLEAR:
            // Holds only until the player's current level moves on: a clear of level 12 is a first
            // clear while the highest playable is 12, and no longer once it is 13. Log the event
            // before advancing the level.
            return dicParam.Set(key, GetYesOrNo(gid == LevelHighestPlayable()));
        case ParamTypeIncGID::IS_THIS_LEVEL_EVER_CLEARED:
            // Levels below the highest playable one count as cleared: with 12 as the highest,
            // level 11 does and level 12 does not.
            return dicParam.Set(key, gid == -1 ? "N/A" : GetYesOrNo(gid < LevelHighestPlayable()));
        default:
            return;
    }
}

void AppEventCommonParameters::SetCommonParamList(AppEventParams& dicParam, std::span<const ParamType> paramList,
                                                  std::span<const ParamTypeIncGID> paramGidList, int gid) {
    // State parameters go in before level parameters, each in list order; a type that has no case
    // is skipped without an error.
    for (ParamType type : paramList) SetParam(dicParam, type);
    for (ParamTypeIncGID type : paramGidList) SetParamIncGID(dicParam, type, gid);
}

std::string AppEventCommonParameters::GetPlatformName() {
    // Decided by the configured store, not by the device, so two Android stores report different
    // platforms.
    switch (GlobalSetting::storeMarket) {
        case StoreMarket::GooglePlay:
            return "Mobile Android";
        case StoreMarket::AppStore:
            return "Mobile iOS";
        case StoreMarket::AmazonStore:
            return "Mobile Amazon";
        case StoreMarket::OneStore:
            return "Mobile OneStore";
        case StoreMarket::Canvas:
            return "Facebook Canvas";
        default:
            return "N/A";
    }
}

int AppEventCommonParameters::GetDurationAfterAccountCreated() {
    const AnalyticsPlayer* player = Player();
    const std::int64_t ticks = player ? player->installTime : 0;
    // -1 tells a missing player or install time apart from an install made today, which gives 0.
    if (ticks <= 0) return -1;
    // The stored ticks are UTC while Clock::Now is compared as local time; without the conversion
    // the same-day test would use the wrong midnight.
    const engine::DateTime install = engine::DateTime(ticks, engine::DateTimeKind::Utc).ToLocalTime();
    const engine::DateTime now = engine::Clock::Now();
    if (install.Ticks() >= now.Ticks() || engine::DateTime::IsSameCalendarDay(install, now)) return 0;
    // Counts 24-hour spans plus one, not midnights. For an install on Monday at 20:00, Tuesday
    // 08:00 gives 0.5 + 1, cut to 1, and Tuesday 21:00 gives about 1.04 + 1, cut to 2.
    const int days = static_cast<int>((now - install).TotalDays() + 1);
    return days < 0 ? 0 : days;
}

int AppEventCommonParameters::GetDurationDays(std::int64_t oldUnixTimeStamp) {
    // Both times are UTC here, so the day changes at UTC midnight and not at the player's.
    const engine::DateTime old = QbUtils::UnixTimeStampToDateTime(static_cast<double>(oldUnixTimeStamp));
    const engine::DateTime now = engine::Clock::UtcNow();
    if (old.Ticks() >= now.Ticks() || engine::DateTime::IsSameCalendarDay(old, now)) return 0;
    // Subtracts midnight from midnight and so counts calendar days: from 23:00 to 01:00 the next
    // day is 1, though only two hours passed.
    const int days = static_cast<int>((DateOf(now) - DateOf(old)).TotalDays());
    return days < 0 ? 0 : days;
}

// Counts calendar days as GetDurationDays does, but on local dates. Today and any future date both
// give 0, so callers that report a clock set back test for it beforehand.
int AppEventCommonParameters::GetDurationLocalDays(const engine::DateTime& oldDateTime) {
    const engine::DateTime now = engine::Clock::Now();
    if (oldDateTime.Ticks() >= now.Ticks() || engine::DateTime::IsSameCalendarDay(oldDateTime, now)) return 0;
    const int days = static_cast<int>((DateOf(now) - DateOf(oldDateTime)).TotalDays());
    return days < 0 ? 0 : days;
}

bool AppEventCommonParameters::IsDifferentDay(const engine::DateTime& oldDateTime) {
    const engine::DateTime now = engine::Clock::Now();
    // A date ahead of the clock does not count as a different day, so setting the clock back
    // starts no new day.
    if (oldDateTime.Ticks() >= now.Ticks()) return false;
    return !engine::DateTime::IsSameCalendarDay(oldDateTime, now);
}

std::string AppEventCommonParameters::GetCoinCategroyString(AppEventManager::CoinCategory byWhere) {
    using C = AppEventManager::CoinCategory;
    // Some texts differ from the enum names, such as "Random Box" for TreasureBox, so EnumName
    // cannot replace this list.
    switch (byWhere) {
        case C::InGameItem:
            return "In-Game Item";
        case C::Life:
            return "Life";
        case C::Move:
            return "Move+";
        case C::DailySpin:
            return "Daily Spin";
        case C::PlayBonusGame:
            return "Play Bonus Game";
        case C::EventPopup:
            return "Event Popup";
        case C::AutomaticPopup:
            return "Automatic Popup";
        case C::PreBooster:
            return "Pre Booster";
        case C::DailyBonusLevel:
            return "Daily Bonus Level Game";
        case C::BonusBox:
            return "Bonus Box";
        case C::TreasureBox:
            return "Random Box";
        default:
            return "N/A";
    }
}

std::string AppEventCommonParameters::GetWhereSceneType(SceneType sceneType, AnalyticsGameFacts::TopPopup popup) {
    // These two popups outrank the scene: the life shop opened in the lobby reports "Life Store",
    // not "Lobby". Other kinds, game over among them, fall through to the scene.
    if (popup == AnalyticsGameFacts::TopPopup::LifeShop) return "Life Store";
    if (popup == AnalyticsGameFacts::TopPopup::LevelClear) return "Clear Popup";
    if (sceneType == SceneType::Lobby) return "Lobby";
    if (sceneType == SceneType::Game) return "In-game";
    return "Etc";
}

std::string AppEventCommonParameters::GetBoosterName(BoosterType boosterType) {
    // The display labels, but for the moves (counted in the name) and the kinds without one.
    using B = BoosterType;
    switch (boosterType) {
        case B::PrePlusMove:
            return "Pre Booster : Move+3";
        case B::Move5:
            return "Move5";
        case B::Move1:
            return "Move1";
        case B::Hammer:
        case B::CandyPack:
        case B::Shuffle:
        case B::HBomb:
        case B::VBomb:
        case B::PreHBomb:
        case B::PreSimpleBomb:
            // The text comes from AppEventUtil, so a change of a label there also changes the
            // value sent here.
            return AppEventUtil::ToNameForFBAppEvent(boosterType);
        default:
            return "ETC";
    }
}

std::string AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin) {
    using S = ServerItemIndex;
    switch (itemIndex) {
        case S::None:
            // The spin text is used only when the caller asks for it; GerServerItemNameForAppEvent
            // returns it for None without a condition.
            return forStepSpin ? "Feature : Coin Spin" : "None";
        case S::Coin:
        case S::BoosterHammer:
        case S::BoosterCandyPack:
        case S::BoosterHBomb:
        case S::BoosterVBomb:
        case S::PreBoosterPlusMove:
        case S::PreBoosterHBomb:
        case S::PreBoosterSimpleBomb:
            // Sends the enum's own name, so renaming one of these kinds changes the reported
            // value.
            return engine::EnumName(itemIndex);
        default:
            return "ETC";
    }
}

std::string AppEventCommonParameters::GerServerItemNameForAppEvent(ServerItemIndex itemIndex) {
    using S = ServerItemIndex;
    // The texts are written out here, independent of the enum names: BoosterCandyPack reports
    // "Bomb", its pre-booster counterpart PreBoosterSimpleBomb "PreBooster : Bomb".
    switch (itemIndex) {
        case S::None:
            return "Feature : Coin Spin";
        case S::Coin:
            return "Coin";
        case S::BoosterHammer:
            return "Hammer";
        case S::BoosterCandyPack:
            return "Bomb";
        case S::BoosterShuffle:
            return "Shuffle";
        case S::BoosterHBomb:
            return "H Bomb";
        case S::BoosterVBomb:
            return "V Bomb";
        case S::PreBoosterPlusMove:
            return "PreBooster : Move+3";
        case S::PreBoosterHBomb:
            return "PreBooster : HV Bomb";
        case S::PreBoosterSimpleBomb:
            return "PreBooster : Bomb";
        default:
            return "ETC";
    }
}

std::string AppEventCommonParameters::GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int) {
    // Joins name and amount, so Coin with 50 gives "Coin +50". The unnamed last parameter has no
    // effect.
    return GerServerItemNameForAppEvent(itemIndex) + " +" + std::to_string(rewardCount);
}

std::string AppEventCommonParameters::GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount) {
    // Leaves the unused third argument to its default, so both versions return the same text.
    return GetServerItemRewardTypeSpecific(itemIndex, rewardCount);
}

std::string AppEventCommonParameters::GetServerItemIndexName(ServerItemIndex itemIndex) {
    // Passes the value straight to EnumName, without the "ETC" grouping of
    // GetServerItemRewardType.
    return engine::EnumName(itemIndex);
}
