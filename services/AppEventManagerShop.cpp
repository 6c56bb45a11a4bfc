// The senders of money and goods: real-money purchases and the purchase popups' funnel, coins
// earned and spent, boosters earned, the life shop, the spin wheels and the reward boxes.
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "engine/io/PlayerPrefs.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"
#include "services/AppEventUtil.h"

namespace {

using P = AppEventCommonParam::ParamType;
using G = AppEventCommonParam::ParamTypeIncGID;
using Common = AppEventCommonParameters;

// An unknown player counts as a first-time buyer. The answer depends on the moment of the call:
// once PayCount has been raised for the current purchase, this returns false, so the purchase
// senders must run before that for a first purchase to be reported as one.
bool FirstPurchase() {
    const AnalyticsPlayer* player = Common::Player();
    return !player || player->PayCount == 0;
}

// The product type is not handed to the purchase senders. It comes from the shared box, so
// coinProductType must describe the current product before any of them is called.
std::string ProductType() {
    return AppEventUtil::ToName(AppEventManager::m_TempBox.coinProductType);
}

// What the purchase events say of the product, in their order.
void AddProduct(AppEventParams& params, int getCoin, float priceDollar, int listIndexByPosition) {
    params.Set("HOW_MANY_COINS", getCoin);
    params.Set("PRICE_IN_DOLLAR", priceDollar);
    // These two are looked up by the common parameters and sit between the price and the position,
    // which is why the product's own values are set in two groups.
    Common::Add(params, {P::NEEDED_COINS_FOR_WHAT, P::WHERE});
    params.Set("POSITION_IN_THE_LIST", listIndexByPosition);
    params.Set("PRODUCT_TYPE", ProductType());
}

// The step senders of the purchase funnel measure from the previous step.
void MarkFunnelStep() {
    // The previous mark is overwritten here. A duration measured from it has to be worked out
    // before the step's sender is called, which is why the senders take the elapsed time as an
    // argument.
    AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime = engine::Clock::Now();
}

// The funnel's button, cancel and confirm steps: the time mark moves on, then the shared keys.
void SendFunnelStep(AppEventManager& hub, std::string_view name, AppEventManager::PurchaseTypeOfPopup popupType,
                    int coinBefore, int listIndexByPosition, float priceDollar, int popupOpenDurationTimeSec) {
    // Moving the mark does not alter this event, since the elapsed time sent below is the
    // caller's. If the popup was shown at second 100 and the button pressed at second 108, the
    // caller passes 8 and the mark becomes 108 for the next step.
    MarkFunnelStep();
    AppEventParams params;
    Common::Add(params,
                {P::WHERE, P::NEEDED_COINS_FOR_WHAT, P::PLATFORM, P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL,
                 P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::SESSION_TIME_IN_SECONDS});
    params.Set("TYPE_OF_POPUP", AppEventManager::Label(popupType));
    // The balance is an argument because the steps differ: the button and cancel steps pass the
    // current coins, while the confirm step passes the balance its own caller kept.
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", coinBefore);
    params.Set("POSITION_IN_THE_LIST", listIndexByPosition);
    params.Set("PRICE_IN_DOLLAR", priceDollar);
    params.Set("TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC", popupOpenDurationTimeSec);
    hub.SendAppEvent(name, std::nullopt, &params);
}

}  // namespace

// Both balances and the amount are the caller's figures and are sent as given. Nothing here checks
// that the balance after equals the balance before plus getCoin.
void AppEventManager::SendAppEventCoinPurchased(int gid, int userCoinBefore, int userCoinAfter, int getCoin,
                                                int listIndexByPosition, float priceDollar) {
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    params.Set("PLAYER_COIN_BALANCE_AFTER_EVENT", userCoinAfter);
    Common::Add(params, {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LIFE_REMAINS, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                         P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    // Parameters that depend on a level belong to a separate enum and need the gid, so they go
    // through their own call instead of joining the list above.
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    AddProduct(params, getCoin, priceDollar, listIndexByPosition);
    // The player's purchase count is looked at now, not when the purchase began, so the order of
    // this call and the update of PayCount decides the answer.
    params.Set("IS_FIRST_TIME_PURCHASE", Common::GetYesOrNo(FirstPurchase()));
    Common::Add(params, {P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_CLEAR, P::SESSION_COUNT_FAIL});
    // The value is the number of coins, whereas SendAppEventPurchased below sends the dollar
    // price. Summing the two events therefore gives coins in one case and money in the other.
    SendAppEvent("COIN_PURCHASED_M", static_cast<float>(getCoin), &params);
}

// The first argument is unnamed and ignored, so no level is reported with this event, unlike the
// two purchase senders around it.
void AppEventManager::SendAppEventPurchased(int, int userCoinBefore, int getCoin, int listIndexByPosition,
                                            float priceDollar) {
    AppEventParams params;
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    Common::Add(params,
                {P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_DAYS_SINCE_LAST_SESSION_END,
                 P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_LIFE_REMAINS});
    AddProduct(params, getCoin, priceDollar, listIndexByPosition);
    params.Set("IS_FIRST_TIME_PURCHASE", Common::GetYesOrNo(FirstPurchase()));
    Common::Add(params, {P::PLATFORM});
    SendAppEvent("PURCHASES_M", priceDollar, &params);
}

// The method does not check that this is the first purchase. It sends on every call, so the caller
// must decide when it applies.
void AppEventManager::SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                    float priceDollar, int iid) {
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                         P::PLAYER_DATE_OF_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    AddProduct(params, getCoin, priceDollar, listIndexByPosition);
    // The product id is sent as text, since it names a product and is not an amount to be added
    // up.
    params.Set("PRODUCT_ID_INTERNAL", std::to_string(iid));
    Common::Add(params,
                {P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_CLEAR, P::SESSION_COUNT_FAIL});
    // The day count is read back from the parameters so that the event's value repeats exactly
    // what was sent under the key. This must stay after the Add call that stores the key; if the
    // key is not found, the value is 0.
    const AppEventValue* days = params.Find("PLAYER_DAYS_SINCE_INSTALL");
    SendAppEvent("FIRST_TIME_PURCHASE_M", static_cast<float>(days ? days->AsInt() : 0), &params);
}

void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
    // The first step only sets the mark. It sends no elapsed time, price or list position, because
    // no product has been chosen yet and there is no earlier step to measure from.
    MarkFunnelStep();
    AppEventParams params;
    Common::Add(params, {P::WHERE, P::NEEDED_COINS_FOR_WHAT, P::PLATFORM, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL,
                         P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    params.Set("TYPE_OF_POPUP", Label(popupType));
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", Common::Coins());
    SendAppEvent("PURCHASE_FUNNEL_POPUP_SHOWN_M_1", std::nullopt, &params);
}

// The balance is the one held at the moment of sending. The shared helper also moves the time
// mark, so the cancel or confirm step that follows is measured from this click.
void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                              float priceDollar, int popupOpenDurationTimeSec) {
    SendFunnelStep(*this, "PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, Common::Coins(), listIndexByPosition,
                   priceDollar, popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                         float priceDollar, int popupOpenDurationTimeSec) {
    SendFunnelStep(*this, "PURCHASE_FUNNEL_CANCELED_M_1", popupType, Common::Coins(), listIndexByPosition, priceDollar,
                   popupOpenDurationTimeSec);
}

// The balance before the purchase is passed in, because Common::Coins() gives the balance at the
// moment of sending, which need not be the one from before the purchase.
void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore,
                                                          int listIndexByPosition, float priceDollar,
                                                          int popupOpenDurationTimeSec) {
    SendFunnelStep(*this, "PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, userCoinBefore, listIndexByPosition, priceDollar,
                   popupOpenDurationTimeSec);
}

// This summary of the funnel leaves the step mark alone, so it can be sent beside a step event
// without disturbing the next step's timing. Its duration counts from the opening of the popup,
// not from the previous step.
void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int userCoinBefore, int listIndexByPosition,
                                                               float priceDollar, int popupOpenDurationTimeSec) {
    AppEventParams params;
    Common::Add(params,
                {P::PLATFORM, P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                 P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::SESSION_TIME_IN_SECONDS});
    // The enum's number is raised by one to give a sortable prefix, so a step with value 0 is sent
    // as "1. " and its label. Inserting or reordering steps in the enum changes the texts that are
    // sent.
    params.Set("PURCHASE_STEP_REACHED", engine::Format("{0}. {1}", static_cast<int>(step) + 1, Label(step)));
    params.Set("TYPE_OF_POPUP", Label(popupType));
    Common::Add(params, {P::WHERE, P::NEEDED_COINS_FOR_WHAT});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    params.Set("POSITION_IN_THE_LIST", listIndexByPosition);
    params.Set("PRICE_IN_DOLLAR", priceDollar);
    params.Set("TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec);
    // Only a reached purchase counts 1, so the average of the values is the share of reports that
    // ended in a purchase: 2 purchases in 10 reports give 0.2.
    SendAppEvent("PURCHASE_FUNNEL_CONVERSION_RATE_M_1", step == PurchaseReachedStep::Purchased ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                             ItemEarnedBy rewardEarnedBy) {
    AppEventParams params;
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    params.Set("PLAYER_COIN_BALANCE_AFTER_EVENT", userCoinAfter);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT,
                         P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_LOGIN});
    // This asks about the level named by gid, so it is kept apart from the player-wide keys before
    // and after it.
    Common::Add(params, {G::IS_THIS_LEVEL_EVER_CLEARED}, gid);
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    params.Set("HOW_MANY_COINS", getCoin);
    params.Set("EARNED_BY", Label(rewardEarnedBy));
    // The value is the amount earned and not the new balance, so the values of several events can
    // be summed.
    SendAppEvent("COIN_EARNED_M", static_cast<float>(getCoin), &params);
}

void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter,
                                               CoinCategory byWhere, const std::string& specific_type, int iid) {
    // The running total in the shared box grows on each call, before the event is built. This
    // method is therefore not a mere report: calling it twice for one expense counts the coins
    // twice.
    m_TempBox.TotalSpentCoin += usedCoin;
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         P::PLAYER_TOTAL_PURCHASE_COUNT});
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    params.Set("PLAYER_COIN_BALANCE_AFTER_EVENT", userCoinAfter);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS});
    Common::Add(params, {G::IS_THIS_LEVEL_EVER_CLEARED}, gid);
    params.Set("CATEGORY", Common::GetCoinCategroyString(byWhere));
    // An iid of 0 means that there is no id to add. A specific type "Hammer" with iid 7 is sent as
    // "Hammer 7", and with iid 0 as plain "Hammer".
    params.Set("TYPE_SPECIFIC_EARNED", iid != 0 ? engine::Format("{0} {1}", specific_type, iid) : specific_type);
    params.Set("HOW_MANY_COINS", usedCoin);
    Common::Add(params, {P::WHERE, P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_CLEAR,
                         P::SESSION_COUNT_FAIL});
    // The amount spent is passed as given, without a change of sign, so both this event and
    // COIN_EARNED_M report positive values when the caller passes positive amounts.
    SendAppEvent("COIN_CONSUMED_M", static_cast<float>(usedCoin), &params);
}

// The fourth argument is unnamed and ignored. The stock that is sent is prevNumOfItem as the
// caller gives it, and the earned number is not added to it.
void AppEventManager::SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                                   int, int prevNumOfItem) {
    AppEventParams params;
    params.Set("ITEM_TYPE", Common::GetBoosterName(itemType));
    params.Set("HOW_MANY_ITEMS", NumOfEarnedItem);
    params.Set("EARNED_BY", Label(earnedBy));
    params.Set("NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem);
    Common::Add(params, {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY});
    SendAppEvent("INGAME_ITEM_EARNED_M", static_cast<float>(NumOfEarnedItem), &params);
}

void AppEventManager::SendAppEventLifeStoreAction(int gid, bool openNeedLife, int beforeLife,
                                                  UserActionLifeStore userAction) {
    AppEventParams params;
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    Common::Add(params, {P::PLATFORM, P::PLAYER_COIN_BALANCE_BEFORE_EVENT, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_DAYS_SINCE_LAST_SESSION_END,
                         P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::PLAYER_LIFE_REMAINS,
                         P::VERSION_MOBILE_CLIENT});
    // Just two causes are told apart: either the player ran into a need for lives or opened the
    // shop unprompted.
    params.Set("OPEN_CAUSE", openNeedLife ? "No Life" : "Player Open");
    // The caller's count is sent beside PLAYER_LIFE_REMAINS, which is looked up at sending time,
    // so the two can differ if the lives have changed in between.
    params.Set("LIFE_BEFORE", beforeLife);
    params.Set("USER_ACTION_LIFESTORE", engine::EnumName(userAction));
    SendAppEvent("LIFESTORE_ACTION", std::nullopt, &params);
}

void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid, int,
                                                          bool spinByCoin) {
    const AnalyticsPlayer* player = Common::Player();
    // The time since the last bonus is measured against lastRecvDailyBonusDateTime, so this must
    // run before that field is set to the new bonus; afterwards the gap would be close to zero.
    // Without a player it is 0.
    const double hours = player ? (engine::Clock::Now() - player->lastRecvDailyBonusDateTime).TotalHours() : 0.0;
    AppEventParams params;
    // The parameter holds whole days only, while the event's value keeps the fraction: 36 hours
    // are sent as 1 here and as 1.5 in the value.
    params.Set("DAYS_SINCE_LAST_BONUS_COLLECTED", static_cast<int>(hours / 24.0));
    params.Set("REWARD_INDEX", spinIndex);
    params.Set("REWARD_TYPE", Common::GetServerItemRewardType(iid, true));
    Common::Add(params, {P::PLAYER_LEVEL_HIGHEST_PLAYABLE, P::DID_PLAYER_EVER_PAY});
    params.Set("ACCESSED_BY", isAutoPopup ? "Automatic Popup" : "Icon in Lobby");
    Common::Add(params, {P::PLAYER_DAYS_SINCE_INSTALL, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", Common::Coins());
    Common::Add(params, {P::SESSION_TIME_IN_SECONDS});
    params.Set("SPIN_TYPE", spinByCoin ? "Coin" : "Free");
    SendAppEvent("DAILY_SPIN_COLLECTED", static_cast<float>(hours) / 24.0f, &params);
}

// The second, third and fourth arguments are ignored. Only the number of opened boxes, the item
// and its amount shape the event.
void AppEventManager::SendAppEventRandomBoxResult(int howManyBoxesOpened, int, bool, int, ServerItemIndex iid,
                                                  int rewardValue) {
    AppEventParams params;
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLATFORM, P::SESSION_TIME_IN_MINUTES, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("HOW_MANY_BOXES_OPENED", howManyBoxesOpened);
    params.Set("REWARD_TYPE", Common::GetServerItemRewardType(iid, true));
    params.Set("TYPE_SPECIFIC_EARNED", Common::GetServerItemRewardTypeSpecific(iid, rewardValue));
    // The value is 1 for exactly two opened boxes and 0 for any other count, so 1 and 3 both give
    // 0.
    SendAppEvent("RANDOMBOX_CONVERSION_M", howManyBoxesOpened == 2 ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount,
                                                            int spinIndex, const std::string& rewardType) {
    AppEventParams params;
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLATFORM, P::PLAYER_COIN_BALANCE_BEFORE_EVENT});
    // The gid is stored as it is, whereas the other senders let Common::Add work out LEVEL_NUMBER
    // from it.
    params.Set("LEVEL_NUMBER", gid);
    params.Set("COMMONEVENT_SPIN_COUNT", retryCount);
    // A balance of 49 falls under the limit and 50 itself counts as above it. The balance is read
    // at sending time, so taking the price of the spin first can change the label.
    params.Set("COMMONEVENT_SPIN_TYPE", Common::Coins() < 50 ? "50 Coin Under Spin" : "50 Coin Up Spin");
    params.Set("COMMONEVENT_ITEM_INDEX", spinIndex);
    params.Set("COMMONEVENT_NAME", eventName);
    // The kind of spin is derived from the count: 0 is the free spin, and anything else is
    // reported as paid with coins.
    params.Set("SPIN_TYPE", retryCount != 0 ? "Coin" : "Free");
    params.Set("COMMONEVEBT_SPIN_REWARD_TYPE", rewardType);
    SendAppEvent("COMMONEVENT_SPIN_COLLECTED", std::nullopt, &params);
}

void AppEventManager::SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy) {
    AppEventParams params;
    params.Set("EARNED_BY", Label(earnedBy));
    params.Set("HOW_MANY_LIVES", getLife);
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::SESSION_COUNT_PLAY, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    // The number of lives gained is the value, set against the -1 that the next sender reports for
    // each life used.
    SendAppEvent("LIFE_EARNED_M", static_cast<float>(getLife), &params);
}

void AppEventManager::SendAppEventLifeConsumed(PlayerAction playerAction, int gid) {
    AppEventParams params;
    params.Set("PLAYER_ACTION", Label(playerAction));
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_TOTAL_PURCHASE_COUNT});
    // Every call stands for one life used, so the value is fixed at -1 and takes no count from the
    // caller.
    SendAppEvent("LIFE_CONSUMED_M", -1.0f, &params);
}

void AppEventManager::SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel) {
    AppEventParams params;
    params.Set("HOW_MANY_LIVES", getLife);
    params.Set("PRICE_IN_COIN", price);
    // The box holds three states, not two: 0 gives "NO", 1 gives "YES" and any other number gives
    // "N/A", which covers a player with no known last result.
    const int cleared = m_TempBox.didClearLastPlayedLevel;
    params.Set("DID_CLEAR_LAST_PLAYED_LEVEL", cleared == 0 ? "NO" : cleared == 1 ? "YES" : "N/A");
    // The level comes from the caller, while the result just above comes from the shared box, so
    // both must refer to the same last played level.
    Common::Add(params, {G::LEVEL_NUMBER_LAST_PLAYED}, lastPlayedLevel);
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                         P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY});
    SendAppEvent("LIFE_PURCHASED_M", static_cast<float>(getLife), &params);
}

void AppEventManager::SendAppEventLifeNoMoreLives(int lastPlayedLevel) {
    AppEventParams params;
    Common::Add(params, {P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_DAYS_SINCE_INSTALL,
                         P::PLAYER_DAYS_SINCE_LAST_PURCHASE, P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                         P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER_LAST_PLAYED}, lastPlayedLevel);
    // The streak is only read here. This method does not reset it, so later events see the same
    // count until something else changes it.
    params.Set("COUNT_FAIL_STREAK", m_TempBox.countFailStreak);
    Common::Add(params,
                {P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_CLEAR, P::SESSION_COUNT_FAIL});
    SendAppEvent("LIFE_NO_MORE_LIVES_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventFirstTimeNoMoreLives(int gid) {
    // The event is marked as done in the preferences and in the shared box before it is sent. The
    // method itself does not look at either mark, so the caller has to test them; a second call
    // would send the event again.
    engine::PlayerPrefs::SetInt("FirstLifeZero", 1);
    m_TempBox.IsFirstLifeZero = true;
    AppEventParams params;
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_LOGIN,
                         P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER_LAST_PLAYED}, gid);
    params.Set("COUNT_FAIL_STREAK", m_TempBox.countFailStreak);
    Common::Add(params, {P::IS_FIRST_SESSION, P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY, P::SESSION_COUNT_CLEAR,
                         P::SESSION_COUNT_FAIL});
    const AnalyticsPlayer* player = Common::Player();
    // The value is the player's current level and not the gid that was passed in, or 0 when there
    // is no player.
    SendAppEvent("FIRST_TIME_NO_MORE_LIVES_M", static_cast<float>(player ? player->CurrentLevelNo : 0), &params);
}

void AppEventManager::SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll,
                                                       bool isManualSelect) {
    AppEventParams params;
    Common::Add(params, {P::PLAYER_DAYS_SINCE_INSTALL, P::WHERE, P::SESSION_COUNT_PLAY, P::DID_PLAYER_EVER_PAY,
                         P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    // Where the request was opened from is read from the shared box, so askLifeAccessedBy must be
    // set before the call. The life sending event below uses its own field, sendLifeAccessedBy.
    params.Set("ACCESSED_BY", Label(m_TempBox.askLifeAccessedBy));
    params.Set("IS_ALL_OPTION_SELECTED", isAll == 0 ? "NO" : isAll == 1 ? "YES" : "N/A");
    // Only -1 makes this "N/A"; otherwise isManualSelect decides. The key above also gives "N/A"
    // for every number other than 0 and 1.
    params.Set("DID_SELECTED_FRIENDS_MANUALY", isAll == -1 ? "N/A" : Common::GetYesOrNo(isManualSelect));
    params.Set("NUMBER_OF_FRIENDS_TO_SEND", requestCount);
    params.Set("NUMBER_OF_FRIENDS_AVAILABLE_TO_SEND", requestAvailableCount);
    SendAppEvent("LIFE_REQUEST_SENT_M", static_cast<float>(requestCount), &params);
}

void AppEventManager::SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll) {
    AppEventParams params;
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::DID_PLAYER_EVER_PAY, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("ACCESSED_BY", Label(m_TempBox.sendLifeAccessedBy));
    params.Set("IS_ALL_OPTION_SELECTED", isCheckAll == 1 ? "YES" : isCheckAll == 0 ? "NO" : "N/A");
    // There is no separate manual flag here, so this answer is the reverse of the one above: 1
    // gives "YES" and then "NO", 0 gives "NO" and then "YES", and any other number gives "N/A" for
    // both.
    params.Set("DID_SELECTED_FRIENDS_MANUALY", isCheckAll == 0 ? "YES" : isCheckAll == 1 ? "NO" : "N/A");
    params.Set("NUMBER_OF_FRIENDS_TO_SEND", sentCount);
    params.Set("NUMBER_OF_FRIENDS_AVAILABLE_TO_SEND", sentAvailableCount);
    // The value is the number of friends sent to, not the number available: 5 chosen out of 20
    // gives 5.0.
    SendAppEvent("LIFE_SEND_SENT_M", static_cast<float>(sentCount), &params);
}

// The first five keys are those of RANDOMBOX_CONVERSION_M, so the two events can be compared. No
// reward or box count is sent, since the method receives none.
void AppEventManager::SendAppEventRandomBoxClosedByX() {
    AppEventParams params;
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLATFORM, P::SESSION_TIME_IN_MINUTES, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    SendAppEvent("RANDOMBOX_CLOSED_BY_X", std::nullopt, &params);
}
