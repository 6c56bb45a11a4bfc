// The top bar's save and new-episode chains against the local server: what a save uploads and
// reads back, the question before a multi-board level loses its other boards, the alarm of a
// refused or silent step, and the level settings' refusal of bad input.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "editor/EditorCredential.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolTopMenu.h"
#include "editor/ReqPacketSaveMapData.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using nlohmann::json;
using oxbrite::gt::maptool::MapToolTopMenu;

// Helpers that look at a save from three sides: the boards and settings the server returns, the
// popup or log line the editor shows, and the requests the server recorded. A test presses a
// button, runs the chain to its end with ChainEnds, and only then reads any of them.
class MapToolTopMenuTest : public testing_support::MapToolFixture {
protected:
    MapToolTopMenu& top() const { return *manager()->topMenu.get(); }
    // The last argument replaces a value already set. The variable belongs to the whole process,
    // not to the fixture object.
    void UseKey() { ::setenv(EditorCredential::kEnvironmentVariable, kEditorKey, 1); }

    // What the server holds for the level, read past the editor.
    json Held(const char* path, int gid) {
        httplib::Client client("127.0.0.1", server.port());
        const auto answer = client.Post(path, "gid=" + std::to_string(gid), "application/x-www-form-urlencoded");
        // No answer gives a null json, whose size is 0, just like the empty array returned when
        // the key is absent. A size check alone can't tell the two apart.
        if (!answer) return json();
        const json body = json::parse(answer->body, nullptr, false);
        // The path is wrapped in a std::string so that the text is compared; two plain char
        // pointers would compare addresses.
        return body.value(std::string(path) == "/load_game" ? "game" : "map", json::array());
    }
    // The save button and the yes of its question.
    void PressSave() {
        top().OnPressButtonSaveMobile();
        // A failed ASSERT leaves only this helper, not the test that called it. It still keeps the
        // next line from answering a popup of another kind.
        ASSERT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
        PopupManager::Instance()->CurrentPopup->OnEventOK();
    }
    bool ChainEnds() {
        return RunUntil([this] { return !top().ChainRunning(); }, 3000);
    }
    std::string AlarmText() const {
        PopupManager* popups = PopupManager::Instance();
        // This check is what makes the cast below valid. An empty result means no alarm is up, and
        // an alarm without text gives "(alarm)", so the two stay distinct.
        if (popups->CurrentPopupType != PopupType::PopupCommonAlarm) return {};
        auto* alarm = static_cast<PopupCommon*>(popups->CurrentPopup.get());
        return alarm && alarm->TextMessage ? alarm->TextMessage->text() : "(alarm)";
    }
    bool Saved() const {
        engine::Text* line = manager()->TextMessageLog.get();
        return line && line->text() == "MapData Saved";
    }
    // Counts over the whole request log, not since the last press. The default empty part is found
    // in every line, so then the start alone decides. The part is a plain substring: "mid=1" would
    // also match "mid=10".
    int Count(const std::string& start, const std::string& part = "") const {
        int n = 0;
        for (const auto& line : server.RequestLog())
            if (line.starts_with(start) && line.find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(MapToolTopMenuTest, AnEditedLevelIsSavedReadBackAndServedToTheGame) {
    OpenEditor(5);
    UseKey();
    // Entry 0 of the dropdown is the unassigned goal, so a goal sits at its own value plus one.
    top().OnSelectDropDownGameMode(static_cast<int>(GoalTarget::Jelly) + 1);
    // Entries start at one move, so index 14 means the 15 moves expected below. Likewise score
    // index 2 is star_point_3.
    top().OnSelectDropDownMoveCount(14);
    ASSERT_TRUE(top().OnValueChangedInputScore(2, "777000"));
    Choose(4, "O2.1");
    ClickCell(3, 3);
    ASSERT_EQ(board().blocks[3][3], IBlockType::Crunky_HP1);
    // The expected text is built from the edited board before the save, because the editor's data
    // is replaced by what it reads back afterwards.
    const std::string boardText = ReqPacketSaveMapData(5, 1, GoalTarget::Jelly, board()).board_data;

    PressSave();
    ASSERT_TRUE(ChainEnds());
    EXPECT_TRUE(Saved()) << log->Dump();
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    EXPECT_EQ(Count("POST /save_game", "type=UP"), 1);
    EXPECT_EQ(Count("POST /save_map", "del=1"), 0);

    const json level = Held("/load_game", 5);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]["game_mode"], static_cast<int>(GoalTarget::Jelly));
    EXPECT_EQ(level[0]["move_count"], 15);
    EXPECT_EQ(level[0]["star_point_3"], 777000);
    const json boards = Held("/load_map", 5);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["mid"], 1);
    EXPECT_EQ(boards[0]["board_data"], boardText);
    // The editor holds what it read back, and opens the level again as saved.
    EXPECT_EQ(MapData::dicServerGameData[5].move_count, 15);
    top().ChangeLevel(5);
    EXPECT_EQ(MapData::main->target, GoalTarget::Jelly);
    EXPECT_EQ(board().blocks[3][3], IBlockType::Crunky_HP1);
}

TEST_F(MapToolTopMenuTest, ARefusedSaveStopsWithAnAlarmAndChangesNothing) {
    OpenEditor(5);
    const json before = Held("/load_map", 5);
    top().OnSelectDropDownMoveCount(9);
    PressSave();  // no editor key
    ASSERT_TRUE(ChainEnds());
    EXPECT_NE(AlarmText().find("save_game"), std::string::npos) << AlarmText();
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    // The level settings go first, so a refusal there has to end the chain before any board is
    // sent.
    EXPECT_EQ(Count("POST /save_map"), 0);
    // Index 9 chose 10 moves in the editor, while the server still holds the level's 22.
    EXPECT_EQ(Held("/load_game", 5)[0]["move_count"], 22);
    EXPECT_EQ(Held("/load_map", 5), before);
}

TEST_F(MapToolTopMenuTest, AStepWithoutAnswerStopsTheChainAfterFifteenSeconds) {
    OpenEditor(5);
    UseKey();
    // Stopped only once the level is open, so the first request of the save is the one left
    // without an answer.
    server.Stop();
    PressSave();
    const double pressed = engine::Time::unscaledTimeAsDouble();
    // The limit given here must outlast the 15 second step timeout, or the wait would give up
    // before the chain does.
    ASSERT_TRUE(RunUntil([this] { return !top().ChainRunning(); }, 60 * 20));
    const double waited = engine::Time::unscaledTimeAsDouble() - pressed;
    EXPECT_GE(waited, MapToolTopMenu::kStepTimeout);
    EXPECT_LT(waited, MapToolTopMenu::kStepTimeout + 0.5);
    EXPECT_NE(AlarmText().find("save_game: no answer in 15 s"), std::string::npos) << AlarmText();
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
}

TEST_F(MapToolTopMenuTest, AMultiBoardLevelWhoseGoalPlaysOneBoardAsksBeforeDroppingTheOthers) {
    UseKey();
    struct Case {
        bool drop;
        std::size_t held;
        int clears;
    };
    OpenEditor(41);
    // The order matters, as both passes work on the same stored level. Declining keeps all three
    // boards, which the second pass needs for its SubMapCount check; accepting leaves one. The
    // clears are totals over both passes: 0, then 1.
    for (const Case c : {Case{false, 3, 0}, Case{true, 1, 1}}) {
        top().ChangeLevel(41);
        ASSERT_EQ(MapData::main->SubMapCount(), 3);
        // Shows the second board, so the test can tell that the board on view survives and not
        // simply the first.
        MapData::main->currentBoardDataIndex = 1;
        const std::string shown = ReqPacketSaveMapData(41, 0, GoalTarget::Score, board()).board_data;
        top().OnSelectDropDownGameMode(static_cast<int>(GoalTarget::Score) + 1);
        PressSave();
        // PressSave has already answered the save question, so this popup is a second one, about
        // the other boards.
        ASSERT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
        // The negative answer doesn't cancel the save: the chain still runs and all the boards are
        // kept.
        c.drop ? PopupManager::Instance()->CurrentPopup->OnEventOK()
               : PopupManager::Instance()->CurrentPopup->OnEventNegative();
        ASSERT_TRUE(ChainEnds());
        EXPECT_TRUE(Saved()) << c.drop;
        // Clears the line, or the second pass would find the first pass's "MapData Saved" and
        // succeed without a save of its own.
        manager()->SetMessageLog("");
        EXPECT_EQ(Count("POST /save_map", "del=1"), c.clears) << c.drop;
        const json boards = Held("/load_map", 41);
        ASSERT_EQ(boards.size(), c.held) << c.drop;
        if (c.drop) {
            // The clear names the one board that follows; the board goes as new and is numbered 1.
            EXPECT_EQ(Count("POST /save_map", "map_count=1"), 1);
            EXPECT_EQ(Count("POST /save_map", "mid=0"), 1);
            EXPECT_EQ(boards[0]["mid"], 1);
            EXPECT_EQ(boards[0]["board_data"], shown);
        }
    }
}

TEST_F(MapToolTopMenuTest, ARoadLevelSavesEveryBoardInPlace) {
    UseKey();
    OpenEditor(41);
    PressSave();
    ASSERT_TRUE(ChainEnds());
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Count("POST /save_map", "del=1"), 0);
    // Each board goes out once under its own number, unlike the dropped case above, where the
    // remaining board is sent with mid=0.
    for (const char* mid : {"mid=1", "mid=2", "mid=3"}) EXPECT_EQ(Count("POST /save_map", mid), 1) << mid;
    EXPECT_EQ(Held("/load_map", 41).size(), 3u);
}

TEST_F(MapToolTopMenuTest, ANewEpisodeMakesTwentyEmptyLevelsAndReloads) {
    UseKey();
    OpenEditor(5);
    ASSERT_EQ(MapData::MaxEpisode, 4);
    top().OnPressButtonNewEpisode();
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
    PopupManager::Instance()->CurrentPopup->OnEventOK();
    // Waits for the episode list itself to reach five, not just for the chain to stop.
    ASSERT_TRUE(RunUntil([this] { return top().EpisodeCount() == 5; }, 6000)) << log->Dump();
    EXPECT_EQ(MapData::MaxEpisode, 5);
    EXPECT_EQ(Count("POST /save_game", "type=IN"), 20);
    // Four episodes of 20 levels end at 80, so the fifth covers 81 to 100, and 101 must not exist.
    for (int gid = 81; gid <= 100; ++gid) {
        const json level = Held("/load_game", gid);
        ASSERT_EQ(level.size(), 1u) << gid;
        EXPECT_EQ(level[0]["game_mode"], -1);
        EXPECT_EQ(Held("/load_map", gid).size(), 1u) << gid;
    }
    EXPECT_FALSE(Held("/load_game", 101).size());
    // The new levels are marked empty in the level list until saved.
    top().OnSelectDropDownEpisode(4);
    EXPECT_EQ(top().LevelCaptions().front(), "LEVEL 81 X");
}

TEST_F(MapToolTopMenuTest, BadCountsAndScoresAreRefusedAndTheGoalDecidesTheButtons) {
    OpenEditor(5);
    const auto kept = MapData::main->scorePoint;
    // Empty, not a number, negative, digits with a trailing letter, and a value beyond the 32-bit
    // range. Zero, tried below, is the lowest score accepted.
    for (const char* text : {"", "abc", "-5", "12x", "99999999999"})
        EXPECT_FALSE(top().OnValueChangedInputScore(0, text)) << text;
    EXPECT_EQ(MapData::main->scorePoint, kept);
    EXPECT_TRUE(top().OnValueChangedInputScore(1, "0"));
    EXPECT_EQ(MapData::main->scorePoint[1], 0);

    EXPECT_TRUE(top().SaveAndPlayUsable());
    top().OnSelectDropDownGameMode(0);
    EXPECT_EQ(MapData::main->target, GoalTarget::NotAssign);
    EXPECT_FALSE(top().SaveAndPlayUsable());
    // Index 50 would mean 51 moves; it is ignored and the level keeps its 22.
    top().OnSelectDropDownMoveCount(50);
    EXPECT_EQ(MapData::main->moveCount, 22);
}

}  // namespace
