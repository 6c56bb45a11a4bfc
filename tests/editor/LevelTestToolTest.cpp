// The level-test tool: its start panel against the local game server, and the automatic test,
// which plays each level of the range in the play scene with the best-move player, back to the
// tool between levels, with a line per level and a summary.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/HeadlessGame.h"
#include "content/LevelTestToolScene.h"
#include "editor/LevelTestRun.h"
#include "editor/SceneLevelTestToolStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"
#include "tests/editor/MapToolFixture.h"
#include "tools/level_report/LevelPlay.h"

namespace {
using oxbrite::gt::maptool::LevelTestRun;

class LevelTestToolTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        SceneLevelTestToolStart::TestStartLevel = 1;
        SceneLevelTestToolStart::TestEndLevel = 100;
        SceneLevelTestToolStart::TestTimeScale = 3;
        content::RegisterGameScenes();
        content::RegisterLevelTestToolScene();
        // The game reads its tables before it opens the tool.
        ServerDataTable::Instance()->LoadTableFromLocalFile();
        engine::SceneRegistry::LoadScene("LevelTestTool");
        Step(2);
        ASSERT_NE(tool(), nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        MapToolFixture::TearDown();
    }
    static SceneLevelTestToolStart* tool() {
        auto* switcher = SceneControlManager::Instance();
        return dynamic_cast<SceneLevelTestToolStart*>(switcher->dicAllSceneClass[SceneType::LevelTestTool].get());
    }
    // Types the text over the field's own, as the designer does.
    void TypeInto(engine::InputField* field, const std::string& text) {
        PressCentreOf(field->gameObject());
        for (std::size_t i = field->text().size(); i > 0; --i)
            engine::ScriptedInput::KeyPress(engine::KeyCode::Backspace);
        engine::ScriptedInput::Text(text);
        engine::ScriptedInput::KeyPress(engine::KeyCode::Return);
        RunUntil([] { return engine::ScriptedInput::idle(); }, 100);
        Step(1);
    }
    int GameDataRequests() const {
        int n = 0;
        for (const std::string& line : server.RequestLog()) n += line.starts_with("POST /game_data") ? 1 : 0;
        return n;
    }
    void PressStart() { PressCentreOf(engine::GameObject::Find("ButtonTestStart")); }
    bool RunEnded(int maxFrames) {
        return RunUntil([] { return tool()->Run() && tool()->Run()->Finished(); }, maxFrames);
    }
};

TEST_F(LevelTestToolTest, TheRunPlaysEachLevelInThePlaySceneAndEndsWithASummary) {
    TypeInto(tool()->InputStartLevel.get(), "1");
    TypeInto(tool()->InputEndLevel.get(), "5");
    TypeInto(tool()->InputTimeScale.get(), "3");
    EXPECT_EQ(SceneLevelTestToolStart::TestEndLevel, 5);
    EXPECT_FLOAT_EQ(SceneLevelTestToolStart::TestTimeScale, 3);

    std::vector<SceneType> scenes;
    const auto token =
        SceneControlManager::EventSceneChange.Subscribe([&](SceneType, SceneType to) { scenes.push_back(to); });
    PressStart();
    // The start's game-data load goes to the server before the first level.
    EXPECT_TRUE(RunUntil([this] { return GameDataRequests() > 0; }, 600));
    bool scaled = false, labelled = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool playing = SceneControlManager::IsCurrentSceneType(SceneType::Game);
            scaled = scaled || (playing && engine::Time::timeScale() == 3.0f);
            if (auto* label = SceneLevelTestToolStart::PrefabDoingLevelTestText.get(); label && playing)
                labelled = labelled || label->activeInHierarchy();
            return tool()->Run()->Finished();
        },
        60000))
        << log->Dump();
    SceneControlManager::EventSceneChange.Unsubscribe(token);
    Step(2);

    // Game and back to the tool, once per level, in order.
    const std::vector<SceneType> expected = {
        SceneType::Game, SceneType::LevelTestTool, SceneType::Game, SceneType::LevelTestTool,
        SceneType::Game, SceneType::LevelTestTool, SceneType::Game, SceneType::LevelTestTool,
        SceneType::Game, SceneType::LevelTestTool};
    EXPECT_EQ(scenes, expected);
    EXPECT_TRUE(scaled);
    EXPECT_TRUE(labelled);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SceneLevelTestToolStart::PrefabDoingLevelTestText->activeSelf());

    const std::vector<std::string>& lines = tool()->Lines();
    ASSERT_EQ(lines.size(), 6u);
    const std::regex line(R"(LevelTest (\d+) : (Won|Lost|Stuck), moves (\d+)/(\d+), stars ([0-3]))");
    int won = 0, stars = 0;
    for (int i = 0; i < 5; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, line)) << lines[i];
        EXPECT_EQ(std::stoi(m[1]), i + 1);
        EXPECT_EQ(std::stoi(m[4]), MapData(i + 1).moveCount) << lines[i];
        EXPECT_LE(std::stoi(m[3]), std::stoi(m[4])) << lines[i];
        EXPECT_NE(m[2], "Stuck") << lines[i];
        won += m[2] == "Won";
        stars += std::stoi(m[5]);
        EXPECT_TRUE(log->Contains(lines[i]));
    }
    // The first levels are easy: the best-move player wins them.
    EXPECT_GE(won, 4);
    const std::regex summary(R"(LevelTest 1-5 : won (\d), lost (\d), stuck 0, not played 0, stars (\d+), \d+ s)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[5], m, summary)) << lines[5];
    EXPECT_EQ(std::stoi(m[1]), won);
    EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]), 5);
    EXPECT_EQ(std::stoi(m[3]), stars);
    // The panel shows them all, the summary last.
    EXPECT_EQ(tool()->TextTestLines->text(),
              lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3] + "\n" + lines[4] + "\n" + lines[5]);
    EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::LevelTestTool));
}

TEST_F(LevelTestToolTest, AStartThatCannotRunDoesNothing) {
    struct Case {
        const char* start;
        const char* end;
        const char* scale;
    };
    // The end before the start, a time scale of 0, unreadable texts (read as 0).
    for (const Case& c : {Case{"5", "3", "3"}, Case{"1", "5", "0"}, Case{"0", "5", "3"}, Case{"1", "5", "fast"},
                          Case{"1", "-2", "3"}}) {
        tool()->OnValueChangedInputStartLevel(c.start);
        tool()->OnValueChangedInputEndLevel(c.end);
        tool()->OnValueChangedInputTimeScale(c.scale);
        tool()->OnPressTestStart();
        Step(5);
        EXPECT_EQ(tool()->Run(), nullptr) << c.start << " " << c.end << " " << c.scale;
        EXPECT_EQ(GameDataRequests(), 0);
    }
}

TEST_F(LevelTestToolTest, ALevelTheTablesDoNotHoldIsNotPlayed) {
    // Far past the last level, also once the server's tables have come.
    const int missing = 100000;
    tool()->OnValueChangedInputStartLevel(std::to_string(missing));
    tool()->OnValueChangedInputEndLevel(std::to_string(missing));
    tool()->OnPressTestStart();
    ASSERT_TRUE(RunEnded(3000)) << log->Dump();
    ASSERT_EQ(tool()->Lines().size(), 2u);
    EXPECT_EQ(tool()->Lines()[0], "LevelTest " + std::to_string(missing) + " : not played");
    EXPECT_TRUE(tool()->Lines()[1].starts_with("LevelTest " + std::to_string(missing) + "-" + std::to_string(missing) +
                                               " : won 0, lost 0, stuck 0, not played 1, stars 0, "));
    EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::LevelTestTool));
}

// Opens the tool in the headless game and runs a test over the levels at the time scale; the tool
// once the test has ended, or null.
const SceneLevelTestToolStart* RunTool(content::HeadlessGame& game, int first, int last, const char* scale) {
    content::RegisterLevelTestToolScene();
    engine::SceneRegistry::LoadScene("LevelTestTool");
    game.engine().RunFrames(2);
    auto* tool = dynamic_cast<SceneLevelTestToolStart*>(
        SceneControlManager::Instance()->dicAllSceneClass[SceneType::LevelTestTool].get());
    if (!tool) return nullptr;
    tool->OnValueChangedInputStartLevel(std::to_string(first));
    tool->OnValueChangedInputEndLevel(std::to_string(last));
    tool->OnValueChangedInputTimeScale(scale);
    tool->OnPressTestStart();
    const int frames = (last - first + 2) * PlayResult::kMaxFrames;
    return tool->Run() && game.engine().RunUntil([tool] { return tool->Run()->Finished(); }, frames) ? tool : nullptr;
}

// At time scale 1 the run plays each level as the level report's first play of it does, move for
// move, although the levels follow each other in one game.
TEST(LevelTestRunTest, AtTimeScaleOneEachLevelPlaysAsTheLevelReportPlaysIt) {
    constexpr int kFirst = 1, kLast = 5;
    std::vector<PlayResult> report;
    for (int gid = kFirst; gid <= kLast; ++gid)
        report.push_back(LevelPlay::PlayShipped(gid, LevelPlay::Seed(0), AutoPlayer::Choice::BestMove));

    content::HeadlessGame game(7);
    const SceneLevelTestToolStart* tool = RunTool(game, kFirst, kLast, "1");
    ASSERT_TRUE(tool);
    const std::vector<LevelTestRun::LevelResult>& results = tool->Run()->Results();
    ASSERT_EQ(results.size(), report.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        ASSERT_TRUE(results[i].play) << results[i].gid;
        EXPECT_EQ(*results[i].play, report[i]) << "level " << results[i].gid << ": " << results[i].play->ToLine()
                                               << " against the report's " << report[i].ToLine();
    }
}

// A play that does not end within the frame limit is quit; the run comes back to the tool and goes
// on with the next level.
TEST(LevelTestRunTest, APlayThatDoesNotEndIsQuitAndTheRunGoesOn) {
    content::HeadlessGame game(7);
    // Level 1 with moves and a goal no play gets through in the frames a play may take.
    constexpr int kEndless = 900;
    MapData endless(1);
    endless.gid = kEndless;
    endless.moveCount = 100000;
    endless.collectBlocks[0].count = 1000000;
    MapData::dicServerGameData[kEndless] = PacketGameLevelData(endless);
    MapData::dicArrayServerMapData[kEndless] = MapData::dicArrayServerMapData[1];
    MapData::dicServerGameData[kEndless + 1] = MapData::dicServerGameData[1];
    MapData::dicServerGameData[kEndless + 1].gid = kEndless + 1;
    MapData::dicArrayServerMapData[kEndless + 1] = MapData::dicArrayServerMapData[1];

    const SceneLevelTestToolStart* tool = RunTool(game, kEndless, kEndless + 1, "3");
    ASSERT_TRUE(tool);
    const std::vector<LevelTestRun::LevelResult>& results = tool->Run()->Results();
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].play);
    EXPECT_FALSE(results[0].play->won);
    // Quit on the way, with moves left: neither a win nor a loss of its own.
    EXPECT_GT(results[0].play->movesUsed, 0);
    EXPECT_LT(results[0].play->movesUsed, endless.moveCount);
    ASSERT_TRUE(results[1].play);
    EXPECT_TRUE(results[1].play->won);
    EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::LevelTestTool));
    EXPECT_EQ(tool->Lines().back().substr(0, 46), "LevelTest 900-901 : won 1, lost 1, stuck 0, no");
}

TEST_F(LevelTestToolTest, APlayQuitByTheDesignerEndsItsLevelAndTheRunGoesOn) {
    tool()->OnValueChangedInputStartLevel("1");
    tool()->OnValueChangedInputEndLevel("2");
    tool()->OnPressTestStart();
    ASSERT_TRUE(RunUntil([] { return GameMain::main && AutoPlayer::ReadyForSwap(); }, 3000));
    Step(20);
    // As the back key in play does.
    GameMain::main->ProcessGameQuit(false);
    // At once, not after the frames a play may take.
    ASSERT_TRUE(RunEnded(5000)) << log->Dump();
    ASSERT_EQ(tool()->Lines().size(), 3u);
    EXPECT_TRUE(tool()->Lines()[0].starts_with("LevelTest 1 : Lost, moves ")) << tool()->Lines()[0];
    EXPECT_TRUE(tool()->Lines()[1].starts_with("LevelTest 2 : Won, ")) << tool()->Lines()[1];
}

}  // namespace
