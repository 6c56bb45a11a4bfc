// The senders of sessions and the player's profile, the social network's permission prompts and
// the miscellaneous events of features that no longer call them.
#include <algorithm>

#include "frame/BuildInfoSettings.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"

namespace {

using P = AppEventCommonParam::ParamType;
using Common = AppEventCommonParameters;

// Adverts watched against days since install: 0 on the install day, -1000 without adverts, the
// adverts per day when more adverts than days, else the negative days per advert.
int AdsLoyalty(int days, int adverts) {
    // This test comes first so that the install day gives 0 even when adverts were watched, and so
    // that days can serve as a divisor further down.
    if (days == 0) return 0;
    // Without this return the last line would divide by zero for a player who has watched nothing.
    if (adverts == 0) return -1000;
    // Integer division drops the remainder: 7 adverts in 3 days give 2, and 4 adverts in 10 days
    // reach the last line and give -2. Equal counts also fall through, so 5 adverts in 5 days give
    // -1, not 1.
    if (adverts > days) return adverts / days;
    return -(days / adverts);
}

// The back button event and the quit popup event both start from this list, so a key added or
// removed here changes both and keeps them comparable.
void AddQuitPromptCommon(AppEventParams& params) {
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_HOURS_SINCE_LAST_SESSION_END, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                 P::DID_PLAYER_EVER_PAY, P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT,
                 P::SESSION_TIME_IN_MINUTES, P::SESSION_COUNT_PLAY, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
}

// Both age gate events take their common keys from here, so the start and the response can be
// broken down by the same device and player values.
void AddAgeGateCommon(AppEventParams& params) {
    Common::Add(params, {P::DEVICE_MODEL, P::DID_PLAYER_EVER_PAY, P::IS_FIRST_SESSION, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                         P::OS_VERSION, P::PLATFORM});
}

}  // namespace

void AppEventManager::SendAppEventDailyPlayerStatus() {
    const AnalyticsPlayer* player = Common::Player();
    // The balance is read once and used twice, as a parameter and as the event's value, so the two
    // agree. Without a player it is 0.
    const int coins = player ? player->Coin : 0;
    AppEventParams params;
    Common::Add(params, {P::PLATFORM});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", coins);
    Common::Add(params, {P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT,
                         P::PLAYER_AVERAGE_PRICE_PER_PURCHASE, P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                         P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_DATE_OF_INSTALL,
                         P::DID_PLAYER_EVER_PAY, P::PLAYER_ITEM_REMAINS_MAGICHAMMER, P::PLAYER_ITEM_REMAINS_CANDYBOMB,
                         P::PLAYER_NUMBER_OF_GAME_FRIENDS, P::PLAYER_DAYS_SINCE_LAST_SESSION_END,
                         P::PLAYER_RESOURCE_REMAINS_WATER, P::PLAYER_RESOURCE_REMAINS_STARCANDY});
    SendAppEvent("DAILY_PLAYER_STATUS_M_2", static_cast<float>(coins), &params);
}

// The hours since the last session are the caller's figure, stored as given, and the kind of start
// is turned into text by Label. The event carries no numeric value of its own.
void AppEventManager::SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs) {
    AppEventParams params;
    Common::Add(params,
                {P::PLATFORM, P::OS_VERSION, P::DEVICE_MODEL, P::SCREEN_RESOLUTION, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                 P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                 P::PLAYER_DAYS_SINCE_LAST_LOGIN, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::IS_FIRST_SESSION,
                 P::DID_PLAYER_EVER_PAY, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("IS_PUSH_ALLOWED", "N/A");
    params.Set("PLAYER_HOURS_SINCE_LAST_SESSION_END", durationHour);
    params.Set("SESSION_STARTED_AS", Label(sessionStartedAs));
    const AnalyticsPlayer* player = Common::Player();
    // A missing player counts as no adverts, which makes ADS_LOYALTY -1000, or 0 when the duration
    // since account creation is zero.
    const int adverts = player ? player->adsCount : 0;
    params.Set("PLAYER_TOTAL_ADS_COUNT", adverts);
    // The duration is taken as the day count: 12 adverts after 5 days give 2, while 5 adverts
    // after 12 days give -2.
    params.Set("ADS_LOYALTY", AdsLoyalty(Common::GetDurationAfterAccountCreated(), adverts));
    SendAppEvent("PLAYER_SESSION_START_M", std::nullopt, &params);
}

// Everything sent here comes from the common parameters, so the caller has nothing to prepare in
// m_TempBox for this method itself.
void AppEventManager::SendAppEventPlayerADSource() {
    AppEventParams params;
    Common::Add(params, {P::IS_ORGANIC_PRESUMABLY, P::AD_NETWORK, P::AD_CAMPAIGN_NAME, P::PLATFORM,
                         P::PLAYER_DATE_OF_INSTALL, P::DID_PLAYER_EVER_PAY});
    SendAppEvent("SEGMENT_UA_SOURCE_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType actionType) {
    AppEventParams params;
    params.Set("ACTION_TYPE", engine::EnumName(actionType));
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL,
                         P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY, P::SESSION_TIME_IN_SECONDS});
    // An impression counts 1 and every other action -1, so the values sum to zero when each
    // impression is followed by exactly one other action.
    SendAppEvent("FB_API_POPUP_POSTING_M", actionType == GetPermissionActionType::Impression ? 1.0f : -1.0f, &params);
}

void AppEventManager::SendAppEventGetPermissionFriendList(GetPermissionActionType actionType) {
    // Assembled and sent nowhere.
    AppEventParams params;
    params.Set("ACTION_TYPE", engine::EnumName(actionType));
    params.Set("ACCESSED_BY", engine::EnumName(m_TempBox.permissionAccessedBy));
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL});
}

// The method takes no arguments: the login type, both account flags and the place of login are
// read from the shared m_TempBox, so they must be filled in before the call.
void AppEventManager::SendAppEventLoginWithFacebook() {
    static constexpr const char* kLoggedInTypes[] = {"Played as Guest", "Never Played Before",
                                                     "Synced with Other FB ID", "Existing Account"};
    const int type = m_TempBox.loggedInType;
    AppEventParams params;
    // The range test guards the array access, and its 4 must follow the array's length. Type 2
    // gives "Synced with Other FB ID", while -1 or 4 gives "N/A".
    params.Set("LOGGED_IN_TYPE", type >= 0 && type < 4 ? kLoggedInTypes[type] : "N/A");
    // The box records that an account exists but the key asks whether it is new, so the answer is
    // turned round: 1 gives "NO" and any other value gives "YES". The player account below follows
    // the same rule.
    params.Set("IS_FACEBOOK_ACCOUNT_NEW", m_TempBox.isExistFacebookAcount == 1 ? "NO" : "YES");
    params.Set("IS_PLAYER_ACCOUNT_NEW", m_TempBox.isExistPlayerAccount == 1 ? "NO" : "YES");
    params.Set("FROM_WHERE", Label(m_TempBox.fbLoginWhere));
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY});
    SendAppEvent("LOGGED_IN_WITH_FACEBOOK_ACCOUNT_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName) {
    AppEventParams params;
    params.Set("EPISODE_NUMBER", episodeNo);
    params.Set("OBJECT_NUMBER", clickedObjectName);
    Common::Add(params,
                {P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_FAIL, P::PLAYER_LIFE_REMAINS});
    SendAppEvent("MISC_WORLD_MAP_OBJECT_CLICKED_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex) {
    static constexpr const char* kMenus[] = {"Play Now", "Message Center", "Star Ranking"};
    // Shortcut indexes start at 1. An index such as 0 or 4 sends no event at all, and the return
    // also protects the array access below.
    if (shortCutIndex < 1 || shortCutIndex > 3) return;
    AppEventParams params;
    Common::Add(params,
                {P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_FAIL, P::PLAYER_LIFE_REMAINS});
    // Index 1 reads entry 0, "Play Now", and index 3 reads entry 2, "Star Ranking".
    params.Set("SHORT_CUT_MENU_NAME", kMenus[shortCutIndex - 1]);
    SendAppEvent("MISC_IOS_SHORTCUT_MENU_START_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCExceptionDozivosTreeTutorial() {
    AppEventParams params;
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_COIN_BALANCE_BEFORE_EVENT, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                 P::SESSION_COUNT_PLAY, P::PLAYER_RESOURCE_REMAINS_WATER, P::PLAYER_RESOURCE_REMAINS_STARCANDY});
    SendAppEvent("MISC_TREE_TUTORIAL_PROBLEM_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCUpdatePopup(bool DidPushUpdateButton) {
    // The flag is cleared on either answer, before the event is built, so the popup no longer
    // counts as open once this method has been called.
    m_TempBox.isOpenedUpdatePopup = false;
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY, P::PLATFORM});
    // Whether the update was forced is not an argument, so m_TempBox.forceUpdate must still hold
    // the popup's state at this point.
    params.Set("IS_FORCED_UPDATE", Common::GetYesOrNo(m_TempBox.forceUpdate));
    params.Set("DID_PUSH_UPDATE_BUTTON", Common::GetYesOrNo(DidPushUpdateButton));
    // With 1 for a press and 0 otherwise, the average of the values is the share of popups whose
    // button was pressed.
    SendAppEvent("MISC_UPDATE_POPUP_M", DidPushUpdateButton ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy) {
    AppEventParams params;
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY, P::PLATFORM});
    // The feature goes out through engine::EnumName, whereas the coin, booster and life senders
    // pass ItemEarnedBy through Label, so do not assume that the texts match between events.
    params.Set("WHAT_FEATURE", engine::EnumName(earnedBy));
    // The index is sent as text, so it acts as a label and not as a quantity to be summed.
    params.Set("INDEX", std::to_string(rewardItemIndex));
    params.Set("SPECIFIC_APP_VERSION", BuildInfoSettings::Instance()->BuildVersion());
    SendAppEvent("MISC_UNEXPECTED_REWARD_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCOfflinePlayOccured(int playOfflineCount) {
    AppEventParams params;
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY, P::PLATFORM});
    params.Set("HOW_MANY_PLAYS_OFFINE", playOfflineCount);
    // The count is both a parameter and the event's value: 3 offline plays go out as 3 and 3.0, so
    // the values add up to the total number of plays reported.
    SendAppEvent("MISC_OFFLINE_PLAY_OCCURED_M", static_cast<float>(playOfflineCount), &params);
}

void AppEventManager::SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, const std::string& storeVersion) {
    AppEventParams params;
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLATFORM, P::DID_PLAYER_EVER_PAY});
    // The leading digit keeps the steps in order when they are sorted as text. Each call reports
    // one step, and the value below is 1 only for the second.
    params.Set("UPDATED_COMPLETED_STEP_REACHED", DidUpdate ? "2. Push Update Button" : "1. Update Slide Shown");
    params.Set("VERSION_MOBILE_LATEST", storeVersion);
    SendAppEvent("MISC_UPDATE_SLIDE_CONVERSION_RATE_M", DidUpdate ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventMISCTryToQuitByBackButton() {
    AppEventParams params;
    AddQuitPromptCommon(params);
    SendAppEvent("MISC_TRY_TO_QUIT_BY_BACK_BUTTON_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond) {
    AppEventParams params;
    AddQuitPromptCommon(params);
    params.Set("PLAYER_RESPONSE", respond);
    // The comparison is exact and case-sensitive: "Quit" and "Back Button" give 1, and any other
    // text, the empty one included, gives 0. A reworded answer must be changed here as well.
    SendAppEvent("MISC_PLAYER_RESPOND_TO_QUIT_POPUP_M", respond == "Quit" || respond == "Back Button" ? 1.0f : 0.0f,
                 &params);
}

void AppEventManager::SendAppEventAgeGateStart() {
    AppEventParams params;
    AddAgeGateCommon(params);
    SendAppEvent("PLAYER_AGE_GATE_START", std::nullopt, &params);
}

void AppEventManager::SendAppEventAgeGateResponse(int age) {
    AppEventParams params;
    AddAgeGateCommon(params);
    // Ages are held within 0 to 100 before they are sent: -5 becomes 0, 130 becomes 100 and 34
    // stays as it is.
    params.Set("PLAYER_AGE", std::clamp(age, 0, 100));
    SendAppEvent("PLAYER_AGE", std::nullopt, &params);
}
