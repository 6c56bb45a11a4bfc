// The senders of a level being played: its start, its end, boosters, continues, unmatched swaps,
// reshuffles and the time spent between the lobby and the play scene.
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"

namespace {

using P = AppEventCommonParam::ParamType;
using G = AppEventCommonParam::ParamTypeIncGID;
using Common = AppEventCommonParameters;

// Adds up what is left of every target, whatever its kind: counts of 3, 0 and 5 give 8. An empty
// span gives 0, the same as a level whose goals are all met.
int GoalsLeft(std::span<const int> counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Seconds since the level started, to the nearest ten.
int PlayTimeInSeconds() {
    // The start time comes from m_TempBox and no sender here writes it, so it has to be stamped
    // before a clear or a failure is sent.
    const double seconds = (engine::Clock::Now() - AppEventManager::m_TempBox.dateTimeGameStart).TotalSeconds();
    const double rounded = std::round(seconds / 10.0 * 10.0) / 10.0 * 10.0;
    // A clock set back or a start never stamped gives nothing rather than a wrapped count.
    if (!(rounded > 0.0)) return 0;
    // Converting a double beyond the range of int is undefined behaviour, so the limit is tested
    // before the cast. A very old start time then gives the largest int.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// ITEM_TYPE_USED_1 to _5: the boosters used in order, "NONE" past the list's end.
void AddItemsUsed(AppEventParams& params) {
    // All five keys are sent each time, so two boosters give two names and three times "NONE". A
    // sixth booster and later ones are not named, though ItemsUsed still counts them.
    static constexpr std::string_view kKeys[] = {"ITEM_TYPE_USED_1", "ITEM_TYPE_USED_2", "ITEM_TYPE_USED_3",
                                                 "ITEM_TYPE_USED_4", "ITEM_TYPE_USED_5"};
    const std::vector<BoosterType>& used = AppEventManager::m_TempBox.listUsedBoosterOrder;
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        params.Set(kKeys[i], i < used.size() ? Common::GetBoosterName(used[i]) : std::string("NONE"));
}

// Counts the entries of the list, repeats included. Move1 and Move5 count as well if they are
// listed, unlike in COUNT_ALREADY_SPENT_INGAME_ITEM of the move pack event.
int ItemsUsed() {
    return static_cast<int>(AppEventManager::m_TempBox.listUsedBoosterOrder.size());
}

// The keys of a clear and of its score event up to the previous record.
void AddClearHead(AppEventParams& params, int gid, int getStarCount, int getScore) {
    // The prev fields are read as they stand and no sender here fills them. They must hold the
    // record from before this play when a clear is sent, or the new result would be reported as
    // the previous one.
    const AppEventTempBox& box = AppEventManager::m_TempBox;
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE, G::IS_FIRST_CLEAR}, gid);
    params.Set("GAME_RESULT_NUMBER_OF_STARS", getStarCount);
    params.Set("GAME_RESULT_SCORE", getScore);
    params.Set("PREVIOUSLY_PLAYED_COUNT", box.prevGamePlayCount);
    params.Set("PREVIOUSLY_FAIL_COUNT", box.prevGameFailCount);
    params.Set("PREVIOUS_RECORD_NUMBER_OF_STARS", box.prevGameStar);
}

// Closes both clear events. Each caller sets its own key between the head and this tail: the play
// time for the clear, the high score mark for the score event.
void AddClearTail(AppEventParams& params, int remainMoveCount) {
    params.Set("NUMBER_OF_MOVES_LEFT", remainMoveCount);
    params.Set("NUMBER_OF_ITEMS_USED", ItemsUsed());
    AddItemsUsed(params);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
}

const char* YesNo(bool value) {
    return Common::GetYesOrNo(value);
}

}  // namespace

// Takes the earlier record from its arguments and does not store it in m_TempBox, nor does it
// stamp the start time or reset the per-level counters. The clear and failure events read those
// from the box, so they have to be prepared separately.
void AppEventManager::SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount,
                                             int prevStar, int prevHighScore, bool isTry) {
    AppEventParams params;
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE}, gid);
    Common::Add(params, {P::PLATFORM});
    params.Set("PREVIOUSLY_PLAYED_COUNT", prevPlayCount);
    params.Set("PREVIOUSLY_CLEARED_COUNT", prevClearCount);
    params.Set("PREVIOUSLY_FAIL_COUNT", prevFailCount);
    params.Set("PREVIOUS_RECORD_NUMBER_OF_STARS", prevStar);
    params.Set("PREVIOUS_RECORD_HIGH_SCORE", prevHighScore);
    params.Set("LEVEL_TRY_TYPE", isTry ? "Retry" : "Normal");
    Common::Add(params,
                {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    // The balance is looked up during the call rather than passed in, so coins spent before the
    // call would already be missing from it.
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", Common::Coins());
    SendAppEvent("LEVEL_STARTED_M", std::nullopt, &params);
}

// The number of stars goes out twice, as a parameter and as the value of the event, so the values
// can be summed without reading the parameters.
void AppEventManager::SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount) {
    AppEventParams params;
    AddClearHead(params, gid, getStarCount, getScore);
    params.Set("PLAYTIME_IN_SECONDS", PlayTimeInSeconds());
    AddClearTail(params, remainMoveCount);
    SendAppEvent("LEVEL_CLEARED_M", static_cast<float>(getStarCount), &params);
}

// The companion of SendAppEventLevelClear with the score as its value instead of the stars. It
// carries the high score mark but no play time.
void AppEventManager::SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount) {
    AppEventParams params;
    AddClearHead(params, gid, getStarCount, getScore);
    const int best = m_TempBox.prevGameBestScore;
    // A best score of 0 stands for no earlier score, so there is nothing to beat and "N/A" is
    // sent. Otherwise the score must be strictly higher: with a best of 5000, a score of 5000 is
    // not a high score and 5001 is.
    params.Set("IS_HIGH_SCORE", best == 0 ? "N/A" : YesNo(best < getScore));
    AddClearTail(params, remainMoveCount);
    SendAppEvent("LEVEL_CLEAR_SCORE_M", static_cast<float>(getScore), &params);
}

// The unnamed second argument is ignored. The quit state and the total of the goals come from
// m_TempBox, so both must be set before this is called.
void AppEventManager::SendAppEventLevelFail(int gid, int, int getScore, int remainMoveCount,
                                            std::span<const int> countOfEachTargetRemainCount) {
    AppEventParams params;
    // Computed once and used twice, as LEVEL_OBJECTIVE_LEFT and in the share of goals done at the
    // end, so the two agree.
    const int left = GoalsLeft(countOfEachTargetRemainCount);
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE}, gid);
    params.Set("LEVEL_OBJECTIVE_LEFT", left);
    params.Set("NUMBER_OF_ITEMS_USED", ItemsUsed());
    params.Set("GAME_RESULT_SCORE", getScore);
    params.Set("PLAYTIME_IN_SECONDS", PlayTimeInSeconds());
    params.Set("NUMBER_OF_MOVES_LEFT", remainMoveCount);
    const int quit = m_TempBox.didPlayerQuit;
    // A three-way state rather than a flag: -1 is a plain quit, 0 is no quit, and any other value
    // is reported as a quit to retry.
    params.Set("DID_PLAYER_QUIT", quit == -1 ? "YES" : quit == 0 ? "NO" : "YES-retry");
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    // The total has to count the same units as the targets left. With 20 to collect and 5 left the
    // value is 1 - 5/20 = 0.75, and with all 20 left it is 0. The test for a total above zero also
    // keeps the division from ever meeting a zero.
    const int total = m_TempBox.totalCollectCount;
    // A share of the goals done, or 100 for a level without goals (the back-ends expect both).
    const float valueToSum = total > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total) : 100.0f;
    SendAppEvent("LEVEL_FAILED_M", valueToSum, &params);
}

// Carries no score, play time or boosters, and neither reads nor changes m_TempBox itself.
void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
    AppEventParams params;
    Common::Add(params, {P::PLATFORM, P::PLAYER_LIFE_REMAINS, P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL,
                         P::PLAYER_DAYS_SINCE_LAST_SESSION_END});
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE}, gid);
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", Common::Coins());
    SendAppEvent("LEVEL_RESET_WITHOUT_USING_MOVE_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventPopupLevelCleared() {
    using A = StageClearPopupClosedAction;
    const A action = m_TempBox.stageClearedPopupClosedAction;
    // With no action recorded nothing is sent. The action is not cleared after sending, so a
    // second call sends the event again unless the box has been reset in between.
    if (action == A::None) return;
    AppEventParams params;
    // An action other than these three is still sent, with an empty text, so a new enum value
    // needs its own branch here.
    params.Set("PLAYER_ACTION", action == A::Next     ? "Next"
                                : action == A::Invite ? "Invite"
                                : action == A::Close  ? "X"
                                                      : "");
    params.Set("PREVIOUSLY_PLAYED_COUNT", m_TempBox.prevGamePlayCount);
    SendAppEvent("POPUP_LEVEL_CLEARED", 0.0f, &params);
}

void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
    // The flag is set here but not tested, so the caller must check it first if the event is to go
    // out only once. It is written to the saved preferences and to the box before sending, which
    // keeps the two copies in step.
    engine::PlayerPrefs::SetInt("FirstLevelFail", 1);
    m_TempBox.IsFirstLevelFail = true;
    AppEventParams params;
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_LOGIN, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    Common::Add(params,
                {P::DID_PLAYER_EVER_PAY, P::IS_FIRST_SESSION, P::SESSION_TIME_IN_SECONDS, P::SESSION_COUNT_PLAY});
    SendAppEvent("FIRST_TIME_LEVEL_FAILED_M", static_cast<float>(gid), &params);
}

void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
    const int count = m_TempBox.GameUnMatchedMoveBlockCount;
    // A level without unmatched swaps sends no event, so averages over this event cover only
    // levels that had at least one. The count is left as it is, and resetting it for the next
    // level is up to the owner of the box.
    if (count == 0) return;
    AppEventParams params;
    params.Set("HOW_MANY_TIMES", count);
    // Every reason other than a clear or the quit button is reported as "Failed", including any
    // added to the enum later.
    params.Set("FINISHED_LEVEL_AS", resultReason == GameFailResultReason::Clear                  ? "Cleared"
                                    : resultReason == GameFailResultReason::UserManualQuitButton ? "Dropped"
                                                                                                 : "Failed");
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    Common::Add(params, {P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    params.Set("USED_HOW_MANY_MOVES", m_TempBox.UsedMoveCount);
    Common::Add(params,
                {P::PLAYER_DAYS_SINCE_LAST_LOGIN, P::PLAYER_TOTAL_SPENT_IN_DOLLAR, P::PLAYER_TOTAL_PURCHASE_COUNT});
    SendAppEvent("MISC_PERFORM_UNMATCHED_MOVE_M", static_cast<float>(count), &params);
}

// Unlike the unmatched move event, this one has no test for zero: a shuffleCount of 0 is sent as
// well, so a caller that wants no event for it must check first.
void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE, G::LEVEL_GAME_MODE, G::IS_THIS_LEVEL_EVER_CLEARED}, gid);
    params.Set("HOW_MANY_TIMES", shuffleCount);
    params.Set("DID_CLEAR", YesNo(isClearStage));
    params.Set("NUMBER_OF_ITEMS_USED", ItemsUsed());
    SendAppEvent("MISC_SHUFFLE_OCCURRED_M", static_cast<float>(shuffleCount), &params);
}

void AppEventManager::SendAppEventCreateSpecialBlock(int gid, bool isClearStage) {
    // Assembled as the other end-of-level events, and sent nowhere.
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE, G::LEVEL_GAME_MODE, G::IS_THIS_LEVEL_EVER_CLEARED}, gid);
    params.Set("DID_CLEAR", YesNo(isClearStage));
    params.Set("NUMBER_OF_ITEMS_USED", ItemsUsed());
}

void AppEventManager::SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid) {
    // The clock is read once, and that reading both ends this stretch and starts the next, so no
    // time is lost or counted twice between them.
    const engine::DateTime now = engine::Clock::Now();
    const double seconds = (now - m_TempBox.dateTimeSpendStart).TotalSeconds();
    // The start is moved before the range test, so a stretch that is thrown away does not get
    // added to the next one.
    m_TempBox.dateTimeSpendStart = now;
    // A negative span, as after the clock was set back, is dropped, and so is one of ten minutes
    // or more. 599.9 seconds is still sent, as 599, because the cast cuts off the fraction.
    if (seconds < 0 || seconds >= 600) return;
    const int whole = static_cast<int>(seconds);
    AppEventParams params;
    params.Set("TIME_SPENT_IN_SECOND", whole);
    // The place is worked out from the scene handed in, with None given for the popup even if one
    // is open at the time.
    params.Set("WHERE", Common::GetWhereSceneType(sceneTypeWhere, AnalyticsGameFacts::TopPopup::None));
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE}, gid);
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_DAYS_SINCE_LAST_PURCHASE,
                         P::PLAYER_DAYS_SINCE_LAST_LOGIN, P::PLATFORM});
    SendAppEvent("TIME_SPENT_M_2", static_cast<float>(whole), &params);
}

void AppEventManager::SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex) {
    // The position in this table is the boosterTypeIndex, so the order must match the caller's
    // numbering.
    static constexpr const char* kSlots[] = {"+3 MOVE", "V/H Bomb", "Bomb"};
    AppEventParams params;
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::DID_PLAYER_EVER_PAY,
                         P::PLAYER_TOTAL_SPENT_IN_DOLLAR});
    // An index outside 0 to 2 sends an empty text instead of reading past the table. The bound is
    // written out as 3, so it has to change together with kSlots.
    params.Set("BOOSTER_TYPE", boosterTypeIndex >= 0 && boosterTypeIndex < 3 ? kSlots[boosterTypeIndex] : "");
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    SendAppEvent("PREBOOSTER_USED", std::nullopt, &params);
}

// Sends the booster text exactly as given, without kSlots. It matches the text of PREBOOSTER_USED
// only if the caller passes the same wording.
void AppEventManager::SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType) {
    AppEventParams params;
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::DID_PLAYER_EVER_PAY,
                         P::PLAYER_TOTAL_SPENT_IN_DOLLAR});
    params.Set("BOOSTER_TYPE", boosterType);
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    SendAppEvent("PREBOOSTER_PURCHASED", std::nullopt, &params);
}

// Besides sending, this updates three fields of m_TempBox: the total of items spent, the number
// used in this level and the last item used. It must therefore be called exactly once for each
// item. It does not add to listUsedBoosterOrder.
void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType,
                                                 int givenMoveCount, int remainMoveCount,
                                                 std::span<const int> countOfEachTargetRemainCount) {
    ++m_TempBox.TotalSpendInGameItemsCount;
    AppEventParams params;
    params.Set("ITEM_TYPE", Common::GetBoosterName(itemType));
    params.Set("ITEM_PRICE_IN_COIN", price);
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE}, gid);
    params.Set("NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem);
    // The increment comes after the value is taken, so the first item of a level reports 0 and the
    // second reports 1. The counter is not reset here, so it must be back at zero when a new level
    // begins.
    params.Set("NUMBER_OF_ITEMS_ALREADY_USED", m_TempBox.NumOfItemsAlreadyUsedInLevel++);
    params.Set("ITEM_TYPE_USED_RIGHT_BEFORE", Common::GetBoosterName(m_TempBox.itemTypeUsedRightBefore));
    params.Set("LEVEL_OBJECTIVE_LEFT", GoalsLeft(countOfEachTargetRemainCount));
    params.Set("NUMBER_OF_MOVES_GIVEN", givenMoveCount);
    params.Set("NUMBER_OF_MOVES_LEFT", remainMoveCount);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    SendAppEvent("ITEM_INGAME_USED_M", static_cast<float>(price), &params);
    // Stored last, because the event above has to report the item before this one. Moved up ahead
    // of ITEM_TYPE_USED_RIGHT_BEFORE, it would make each item its own predecessor.
    m_TempBox.itemTypeUsedRightBefore = itemType;
}

// Leaves the counters and the last item in m_TempBox alone, so a free item neither raises
// NUMBER_OF_ITEMS_ALREADY_USED nor shows up as the item used right before a later one. There is no
// price, and so no value for the event.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType,
                                                     int givenMoveCount, int remainMoveCount,
                                                     std::span<const int> countOfEachTargetRemainCount) {
    AppEventParams params;
    params.Set("ITEM_TYPE", Common::GetBoosterName(itemType));
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE, G::LEVEL_GAME_MODE}, gid);
    params.Set("NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem);
    params.Set("LEVEL_OBJECTIVE_LEFT", GoalsLeft(countOfEachTargetRemainCount));
    params.Set("NUMBER_OF_MOVES_GIVEN", givenMoveCount);
    params.Set("NUMBER_OF_MOVES_LEFT", remainMoveCount);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS});
    SendAppEvent("FREE_INGAME_ITEM_USED_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                                    int userCoinBefore, int userCoinAfter,
                                                    std::span<const int> countOfEachTargetRemainCount) {
    AppEventParams params;
    // Any type other than Move1 is described as five moves, so Move5 at a price of 900 gives "5
    // Moves for 900 Coins".
    params.Set("SPECIFIC_TYPE", std::string(type == BoosterType::Move1 ? "1 Moves for " : "5 Moves for ") +
                                    std::to_string(movePackPriceCoin) + " Coins");
    params.Set("PRICE_IN_COINS", movePackPriceCoin);
    // The caller passes the number of continues before this one, so a first purchase arrives as 0
    // and is sent as 1.
    params.Set("PURCHASE_COUNT_INCLUDING_THIS", continueCount + 1);
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY});
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    params.Set("PLAYER_COIN_BALANCE_AFTER_EVENT", userCoinAfter);
    Common::Add(params, {P::PLAYER_LIFE_REMAINS, P::PLAYER_DAYS_SINCE_INSTALL, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_GAME_MODE}, gid);
    params.Set("LEVEL_OBJECTIVE_LEFT", GoalsLeft(countOfEachTargetRemainCount));
    // Counts the boosters used so far without the move packs, which share the same list. A list of
    // Move5, two other boosters and Move1 gives 2.
    int spent = 0;
    for (BoosterType used : m_TempBox.listUsedBoosterOrder)
        if (used != BoosterType::Move5 && used != BoosterType::Move1) ++spent;
    params.Set("COUNT_ALREADY_SPENT_INGAME_ITEM", spent);
    // The popup is looked up at this moment, so the event has to be sent while the game over popup
    // is still the current one, or both texts below come out differently.
    const bool gameOverShown = AnalyticsGameFacts::Get().CurrentPopup() == AnalyticsGameFacts::TopPopup::GameOver;
    // Without the flag in the box THROUGH_WHERE is left out altogether, while the popup type on
    // the next line is sent either way.
    if (m_TempBox.isPurchaseInGameOver) params.Set("THROUGH_WHERE", gameOverShown ? "Game Over Screen" : "Ingame Icon");
    params.Set("MOVE_PACK_PURCHASED_POPUP_TYPE", gameOverShown ? "Just One" : "More than one");
    SendAppEvent("MOVE_PACK_PURCHASED_M", static_cast<float>(movePackPriceCoin), &params);
}

// Reports only the balance from before, with no price and no balance after, and leaves the value
// of the event empty.
void AppEventManager::SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                                        FreeMovePackPurchasedBy purchasedBy) {
    AppEventParams params;
    Common::Add(params, {P::TIME_STAMP_DAY, P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_LIFE_REMAINS,
                         P::PLAYER_DAYS_SINCE_INSTALL, P::DID_PLAYER_EVER_PAY, P::PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         P::PLAYER_TOTAL_PURCHASE_COUNT, P::PLAYER_LEVEL_HIGHEST_PLAYABLE});
    Common::Add(params, {G::LEVEL_NUMBER, G::LEVEL_PLAY_TYPE, G::LEVEL_GAME_MODE}, gid);
    params.Set("NUMBER_OF_MOVES_GIVEN", moveCount);
    params.Set("PURCHASED_BY", Label(purchasedBy));
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore);
    SendAppEvent("FREE_MOVE_PACK_PURCHASED_M", std::nullopt, &params);
}

void AppEventManager::SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar) {
    AppEventParams params;
    // The fail count is asked for as a common parameter here, not taken from prevGameFailCount in
    // the box as the clear events do.
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL, P::PREVIOUSLY_FAIL_COUNT});
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    params.Set("HOW_MANY_STARS", getStar);
    params.Set("WHAT_BUTTON_CLICKED", isGood ? "GOOD" : "BAD");
    // A good rating counts 1 and a bad one 0, so the average is the share of good answers: three
    // good out of four gives 0.75.
    SendAppEvent("LEVEL_RATING_ANSWER_M", isGood ? 1.0f : 0.0f, &params);
}

// Meant to be called whether or not the player answered, since the value is 1 for a response and 0
// for none. The average is the response rate only if the unanswered cases are sent too.
void AppEventManager::SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar) {
    AppEventParams params;
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::PLAYER_DAYS_SINCE_INSTALL, P::PREVIOUSLY_FAIL_COUNT});
    Common::Add(params, {G::LEVEL_NUMBER}, gid);
    params.Set("DID_PLAYER_RESPOND", YesNo(isRespond));
    params.Set("HOW_MANY_STARS", getStar);
    SendAppEvent("LEVEL_RATING_CONVERSION_RATE_M", isRespond ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventPreBoosterBuyAndStock() {
    // A null pointer stands for no parameters, and the fixed value of 1 makes the sum of the
    // values equal to the number of events.
    SendAppEvent("PREBOOSTER_BUY_AND_STOCK", 1.0f, nullptr);
}
