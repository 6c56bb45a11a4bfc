// The analytics of a level played from the lobby's start: its start, its turns and each of its
// four ends (win, loss, quit, restart), in the order the back-ends read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "level/Side.h"
#include "pieces/Chip.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameOver.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/FacebookManager.h"
#include "tests/support/game/RecordingAnalytics.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

using testing_support::RecordedEvent;

// A shipped level without a tutorial move, so that any swap is taken.
constexpr int kLevel = 3;

// The events a level's end sends, besides the others of the play.
const std::set<std::string> kEndEvents = {"LEVEL_STARTED_M",
                                          "LEVEL_CLEARED_M",
                                          "LEVEL_CLEAR_SCORE_M",
                                          "LEVEL_FAILED_M",
                                          "MISC_PERFORM_UNMATCHED_MOVE_M",
                                          "MISC_SHUFFLE_OCCURRED_M",
                                          "FIRST_TIME_LEVEL_FAILED_M",
                                          "LEVEL_RESET_WITHOUT_USING_MOVE_M",
                                          "VX_LV_START",
                                          "VX_LV_FINISH"};

// Plays real levels and compares the recorded events. StartFromLobby puts the session into a known
// state, a test then brings about one ending, and EndNames gives the order of the events that
// matter. Waiting for VX_LV_FINISH, or for the second VX_LV_START after a restart, marks the point
// where the sequence is complete.
class LevelAnalytics : public testing_support::SessionFixture {
protected:
    void StartFromLobby(int gid) {
        StartShippedLevel(gid);
        // The level was started directly, so the previous scene is set by hand to make the start
        // look like one from the lobby.
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        // The box is static and keeps its counts from one test to the next. A fresh one makes the
        // session counts in the checks start from zero.
        AppEventManager::m_TempBox = AppEventTempBox();
        PlayerDataManager::Instance()->SetLife(5);
        // Cleared after the set-up and before the start is completed, so the record begins with
        // this level's start events.
        sinks.Clear();
        // What the level start popup's OK does once the scene has changed.
        GameMain::CompleteGameStart();
    }
    // Other events of the play, such as purchases, are dropped, while the order and any repeats
    // are kept.
    std::vector<std::string> EndNames() const {
        std::vector<std::string> names;
        for (const std::string& name : sinks.Names())
            if (kEndEvents.contains(name)) names.push_back(name);
        return names;
    }
    // Drags pieces until one swap made no line: the pieces go back and no move is used.
    void MakeOneUnmatchedSwap() {
        // The search ends when this count rises, so it works whatever the box held before.
        const int before = AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount;
        // A level may open with its tutorial card.
        ASSERT_TRUE(RunUntil([] { return AutoPlayer::PutTutorialCardAway() || AutoPlayer::ReadyForSwap(); }, 600));
        // Trying only right and top reaches each pair of neighbours once, from its left or lower
        // piece. A swap that does make a line uses a move and changes the board, so the pieces are
        // looked up anew for every try.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (Side side : {Side::Right, Side::Top}) {
                    const int nx = x + (side == Side::Right ? 1 : 0), ny = y + (side == Side::Top ? 1 : 0);
                    // Skips holes, cells without a piece and neighbours beyond the edge.
                    if (!ChipAt(x, y) || !ChipAt(nx, ny)) continue;
                    ASSERT_TRUE(WaitReadyForSwap());
                    // Read just before the drag, since earlier tries that made lines may have used
                    // moves.
                    const int moves = game().MoveCount();
                    DragToward(x, y, side);
                    // The drag takes its frames before the swap starts.
                    Step(8);
                    // Waits until the swap and a possible swap back are over; the count and the
                    // moves are read only then.
                    ASSERT_TRUE(WaitReadyForSwap());
                    if (AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount > before) {
                        EXPECT_EQ(game().MoveCount(), moves) << "a swap back uses no move";
                        return;
                    }
                }
        // FAIL and the ASSERT checks leave only this helper, so the calling test goes on after a
        // failure here.
        FAIL() << "every swap made a line";
    }
    const RecordedEvent& Last(const std::string& name) {
        // A missing event is reported as a failure and replaced by an empty one, so the caller can
        // still ask for its values without reading a null pointer.
        static const RecordedEvent none{};
        const RecordedEvent* event = sinks.Last(name);
        EXPECT_NE(event, nullptr) << name;
        return event ? *event : none;
    }
    PopupManager& popups() { return *PopupManager::Instance(); }

    // Belongs to the fixture object, so it stays the same through the TearDown and SetUp calls
    // inside the loss test; only Clear separates the rounds.
    testing_support::RecordingAnalytics sinks;
};

TEST_F(LevelAnalytics, AWonLevelSendsItsClearThenItsTurnsThenItsRecord) {
    StartFromLobby(kLevel);
    EXPECT_EQ(Last("LEVEL_STARTED_M").Value("LEVEL_TRY_TYPE"), "Normal");
    EXPECT_EQ(Last("VX_LV_START").Value("LV"), std::to_string(kLevel));
    // Without this swap the list below would lack MISC_PERFORM_UNMATCHED_MOVE_M, as the loss test
    // shows.
    MakeOneUnmatchedSwap();
    AutoPlayer player;
    ASSERT_EQ(player.Play(30000), AutoPlayer::Outcome::Won);
    // The player can report the win before the closing events are sent, so the test waits for the
    // last of them.
    ASSERT_TRUE(RunUntil([&] { return sinks.Count("VX_LV_FINISH") == 1; }, 6000));
    EXPECT_EQ(EndNames(),
              (std::vector<std::string>{"LEVEL_STARTED_M", "VX_LV_START", "LEVEL_CLEARED_M", "LEVEL_CLEAR_SCORE_M",
                                        "MISC_PERFORM_UNMATCHED_MOVE_M", "MISC_SHUFFLE_OCCURRED_M", "VX_LV_FINISH"}));
    const RecordedEvent& clear = Last("LEVEL_CLEARED_M");
    const std::vector<std::string> keys = clear.Keys();
    // Only the first eight keys are held to a fixed order; later ones can be added without
    // changing this test.
    const std::vector<std::string> head(keys.begin(), keys.begin() + 8);
    EXPECT_EQ(head,
              (std::vector<std::string>{"LEVEL_NUMBER", "LEVEL_GAME_MODE", "IS_FIRST_CLEAR",
                                        "GAME_RESULT_NUMBER_OF_STARS", "GAME_RESULT_SCORE", "PREVIOUSLY_PLAYED_COUNT",
                                        "PREVIOUSLY_FAIL_COUNT", "PREVIOUS_RECORD_NUMBER_OF_STARS"}));
    EXPECT_EQ(clear.Value("LEVEL_NUMBER"), std::to_string(kLevel));
    EXPECT_EQ(clear.Value("GAME_RESULT_SCORE"), std::to_string(game().Score()));
    // Compared with the game's own count after the end, so the test does not depend on how many
    // moves the player needed.
    EXPECT_EQ(clear.Value("NUMBER_OF_MOVES_LEFT"), std::to_string(game().remainMoveCount));
    EXPECT_EQ(Last("MISC_PERFORM_UNMATCHED_MOVE_M").Value("FINISHED_LEVEL_AS"), "Cleared");
    EXPECT_EQ(Last("MISC_SHUFFLE_OCCURRED_M").Value("DID_CLEAR"), "YES");
    const RecordedEvent& finish = Last("VX_LV_FINISH");
    EXPECT_EQ(finish.Value("LV_CLEARED"), "True");
    EXPECT_NE(finish.Value("STAR_GOT"), "0");
    EXPECT_EQ(AppEventManager::m_TempBox.sessionGameClearCount, 1);
    EXPECT_EQ(AppEventManager::m_TempBox.didClearLastPlayedLevel, 1);
    // The default of -1 tells a streak that was stored as 0 from one that was never stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CountFailStreak", -1), 0);
}

TEST_F(LevelAnalytics, ALostLevelSendsItsFailureAndTheFirstLossOfTheInstallationOnce) {
    // Round 0 has no earlier loss and expects FIRST_TIME_LEVEL_FAILED_M; round 1 has the flag set
    // and must not send it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        StartFromLobby(kLevel);
        // A second round of the same installation has had its first loss.
        if (round == 1) AppEventManager::m_TempBox.IsFirstLevelFail = true;
        game().ResultGameLose(GameFailResultReason::NoMoreMoveCount);
        ASSERT_TRUE(RunUntil([&] { return popups().CurrentPopup != nullptr; }, 1500));
        // Closing the game over popup declines the offer to continue, and only then is the level
        // reported as finished.
        popups().CurrentPopup->OnEventClose();
        ASSERT_TRUE(RunUntil([&] { return sinks.Count("VX_LV_FINISH") == 1; }, 600));
        std::vector<std::string> expected = {"LEVEL_STARTED_M", "VX_LV_START", "LEVEL_FAILED_M",
                                             "MISC_SHUFFLE_OCCURRED_M"};
        // The event comes just before VX_LV_FINISH, so it is added between the fixed part and the
        // last name.
        if (round == 0) expected.push_back("FIRST_TIME_LEVEL_FAILED_M");
        expected.push_back("VX_LV_FINISH");
        EXPECT_EQ(EndNames(), expected);
        EXPECT_EQ(Last("LEVEL_FAILED_M").Value("DID_PLAYER_QUIT"), "NO");
        EXPECT_EQ(Last("MISC_SHUFFLE_OCCURRED_M").Value("DID_CLEAR"), "NO");
        EXPECT_EQ(Last("VX_LV_FINISH").Value("LV_CLEARED"), "False");
        EXPECT_EQ(Last("VX_LV_FINISH").Value("STAR_GOT"), "0");
        EXPECT_EQ(Last("VX_LV_FINISH").Value("GOAL_LEFT"), game().GetGoalCount());
        // Stays 1 in the second round too, because StartFromLobby put in a new box.
        EXPECT_EQ(AppEventManager::m_TempBox.countFailStreak, 1);
        EXPECT_EQ(AppEventManager::m_TempBox.sessionGameFailCount, 1);
        // Each round gets a fresh session. Ending the round with SetUp keeps the calls in pairs,
        // as the test framework runs its own TearDown after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(LevelAnalytics, AContinueBoughtAtTheGameOverReportsItsSpendAndThePopupOnTopReachesTheAnalytics) {
    StartFromLobby(kLevel);
    PlayerDataManager::Instance()->Coin = 100;
    game().ResultGameLose(GameFailResultReason::NoMoreMoveCount);
    // Waits for this type of popup, as another one may be on top first.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<PopupGameOver*>(popups().CurrentPopup.get()) != nullptr; }, 1500));
    StepFor(0.1f);
    // Drops the events of the start and the loss, so the list below holds only what the purchase
    // sends.
    sinks.Clear();
    popups().CurrentPopup->OnEventOK();
    // Uses the full list, since EndNames would filter these names out. No step runs in between, so
    // the events must be sent within OnEventOK itself.
    EXPECT_EQ(sinks.Names(), (std::vector<std::string>{"VX_CONSUME", "MOVE_PACK_PURCHASED_M", "COIN_CONSUMED_M",
                                                       "ITEM_INGAME_USED_M"}));
    // With two goal kinds open the game over is its collect-goal kind, which the back-ends count
    // as the in-game icon.
    ASSERT_EQ(game().GetGameOverPoupupType(), PopupType::PopupGameOverCollectInfo);
    const RecordedEvent& pack = Last("MOVE_PACK_PURCHASED_M");
    EXPECT_EQ(pack.Value("THROUGH_WHERE"), "Ingame Icon");
    EXPECT_EQ(pack.Value("MOVE_PACK_PURCHASED_POPUP_TYPE"), "More than one");
    EXPECT_EQ(pack.Value("PURCHASE_COUNT_INCLUDING_THIS"), "1");
    EXPECT_EQ(Last("COIN_CONSUMED_M").Value("WHERE"), "In-game");
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("ITEM_TYPE"), "Move5");
    EXPECT_EQ(Last("VX_CONSUME").Value("CONSUME_ORIGIN"), "INGAME_MORE_MOVE");
    // This is the balance of 100 set at the top, from before the coins were spent.
    EXPECT_EQ(Last("VX_CONSUME").Value("B4_ZIREVU"), "100");

    // The popup on top reaches the analytics through the popups' facts.
    UIManager::Instance()->OnPopupShopLife(kLevel, false);
    // The shop must be the popup on top before the advert is reported, because the expected place
    // depends on it.
    ASSERT_EQ(popups().CurrentPopupType, PopupType::PopupShopLife);
    AppEventManager::Instance()->SendAppEventShowIntetstitialAD(AppEventManager::AdAccessedBy::Life_Store);
    EXPECT_EQ(Last("INTERSTITIAL_AD_WATCHING_M").Value("WHERE"), "Life Store");
}

// Leaving goes through the pause popup's OK. The failure is marked YES where a loss has NO, and
// although the box is fresh no first-loss event is expected, so a quit does not count as one.
TEST_F(LevelAnalytics, QuittingFromThePauseMenuSendsAFailureMarkedAsAQuit) {
    StartFromLobby(kLevel);
    game().OnPressButtonExit();
    ASSERT_NE(popups().CurrentPopup, nullptr);
    popups().CurrentPopup->OnEventOK();
    ASSERT_TRUE(RunUntil([&] { return sinks.Count("VX_LV_FINISH") == 1; }, 600));
    EXPECT_EQ(EndNames(), (std::vector<std::string>{"LEVEL_STARTED_M", "VX_LV_START", "LEVEL_FAILED_M",
                                                    "MISC_SHUFFLE_OCCURRED_M", "VX_LV_FINISH"}));
    EXPECT_EQ(Last("LEVEL_FAILED_M").Value("DID_PLAYER_QUIT"), "YES");
    EXPECT_EQ(AppEventManager::m_TempBox.didClearLastPlayedLevel, 0);
}

// The old play is closed completely, with its failure and finish, before the reset and the new
// start are sent. The reset event belongs here because the only swap made was taken back and used
// no move.
TEST_F(LevelAnalytics, ARestartSendsTheFailureThenTheResetAndARetriedStart) {
    StartFromLobby(kLevel);
    MakeOneUnmatchedSwap();
    game().OnEventGameRetry();
    // The first VX_LV_START came from StartFromLobby, so the second marks the restarted level.
    ASSERT_TRUE(RunUntil([&] { return sinks.Count("VX_LV_START") == 2; }, 1500));
    EXPECT_EQ(EndNames(),
              (std::vector<std::string>{"LEVEL_STARTED_M", "VX_LV_START", "LEVEL_FAILED_M",
                                        "MISC_PERFORM_UNMATCHED_MOVE_M", "MISC_SHUFFLE_OCCURRED_M", "VX_LV_FINISH",
                                        "LEVEL_RESET_WITHOUT_USING_MOVE_M", "LEVEL_STARTED_M", "VX_LV_START"}));
    EXPECT_EQ(Last("LEVEL_FAILED_M").Value("DID_PLAYER_QUIT"), "YES-retry");
    EXPECT_EQ(Last("MISC_PERFORM_UNMATCHED_MOVE_M").Value("FINISHED_LEVEL_AS"), "Dropped");
    // Last gives the newest event of the name, so this is the start after the restart, not the
    // first one marked Normal.
    EXPECT_EQ(Last("LEVEL_STARTED_M").Value("LEVEL_TRY_TYPE"), "Retry");
    // Both starts count as plays of the same session: one from the lobby and one from the retry.
    EXPECT_EQ(AppEventManager::m_TempBox.sessionGamePlayCount, 2);
}

// The desktop writes each event as one information line: what --verbose shows of a played level.
class LevelAnalyticsLog : public LevelAnalytics {
protected:
    void SetUp() override {
        LevelAnalytics::SetUp();
        // Comes after the base SetUp so that nothing there can put the sinks back. With both
        // removed, the tests read the events from the log instead of from the recorder.
        AppEventManager::SetSocialSink(nullptr);
        AppEventManager::SetAnalyticsSink(nullptr);
        FacebookManager::SetInitialized(true);
    }
    void TearDown() override {
        // The flag is static and would stay set for later tests, so it is reset before the base
        // fixture is taken down.
        FacebookManager::SetInitialized(false);
        LevelAnalytics::TearDown();
    }
    // The lines that begin with one of the names, in order, each cut to its name.
    std::vector<std::string> EventLines(const std::set<std::string>& names) const {
        std::vector<std::string> found;
        for (const auto& line : log->lines()) {
            // A line such as "VX_LV_FINISH { ..." is cut at its first space; a line without a
            // space is kept whole.
            const std::string name = line.message.substr(0, line.message.find(' '));
            // Warnings and errors that begin with the same name are left out.
            if (names.contains(name) && line.type == engine::LogType::Log) found.push_back(name);
        }
        return found;
    }
    // Gives the first matching line, or an empty string if there is none. The space added to the
    // name keeps it from matching a longer name that begins the same way.
    std::string LineOf(const std::string& name) const {
        for (const auto& line : log->lines())
            if (line.message.rfind(name + " ", 0) == 0) return line.message;
        return {};
    }
};

TEST_F(LevelAnalyticsLog, APlayedLevelsEventsAreLoggedInOrderWithTheirParameters) {
    StartFromLobby(kLevel);
    MakeOneUnmatchedSwap();
    AutoPlayer player;
    ASSERT_EQ(player.Play(30000), AutoPlayer::Outcome::Won);
    // The opening brace is part of the text, so a line that only mentions the name does not end
    // the wait.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("VX_LV_FINISH {"); }, 6000));
    EXPECT_EQ(EventLines(kEndEvents),
              (std::vector<std::string>{"LEVEL_STARTED_M", "VX_LV_START", "LEVEL_CLEARED_M", "LEVEL_CLEAR_SCORE_M",
                                        "MISC_PERFORM_UNMATCHED_MOVE_M", "MISC_SHUFFLE_OCCURRED_M", "VX_LV_FINISH"}));
    const std::string start = LineOf("LEVEL_STARTED_M");
    // A search from the end limited to position 0 finds the text only at the start of the line, so
    // a result of 0 means that the line begins with it. The text stops at the opening bracket and
    // leaves the list of modes open.
    EXPECT_EQ(start.rfind("LEVEL_STARTED_M { LEVEL_NUMBER: " + std::to_string(kLevel) + ", LEVEL_GAME_MODE: [", 0), 0u)
        << start;
    const std::string clear = LineOf("LEVEL_CLEARED_M");
    EXPECT_NE(clear.find(" { LEVEL_NUMBER: " + std::to_string(kLevel) + ", "), std::string::npos) << clear;
    // The leading comma asks for the parameter to follow another one, without fixing its place in
    // the line.
    EXPECT_NE(clear.find(", VERSION_MOBILE_CLIENT: "), std::string::npos) << clear;
    // MATCH3_PRINT_EVENTS=1 shows the lines as --verbose would.
    if (std::getenv("MATCH3_PRINT_EVENTS"))
        for (const auto& line : log->lines())
            if (kEndEvents.contains(line.message.substr(0, line.message.find(' '))))
                std::printf("%s\n", line.message.c_str());
}

}  // namespace
