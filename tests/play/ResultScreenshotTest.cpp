/*
 * Brings a level to a chosen moment, lets its animations run for a fixed time and saves the screen
 * as a PNG. Each test calls Start, sets the state its picture needs, triggers a turn, a result or
 * a popup, steps the session and ends in Picture. No pixels are compared: a test passes when the
 * moment was reached and the file was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupBonusLevelClearReward.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"

namespace {
using testing_support::BoardRecord;

// A 7 x 7 board with a red line one swap away.
const std::vector<std::string> kBoard = {"N2:G N3:G N4:G N2:G N3:G N4:G N2:G",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N4 N2 N3 N4 N2 N3 N4",
                                         "N2 N3 N4 N2 N3 N4 N2",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N1 N1 N3 N1 N2 N4 N2",
                                         "N2 N3 N4 N2 N3 N2 N3"};

// The pictures of the panel and the result popups, kept beside the tests for a person to look at.
class ResultPictures : public testing_support::SessionFixture {
protected:
    // Gives the level 20 moves and a first star at 3000 points. The clear test stores its stars
    // under level number 12, so the two must agree; tests that want another number overwrite it
    // after this call.
    void Start(const Goals& goals) {
        MapData& level = StartBoardLevel(BoardRecord(kBoard), goals, 20, 3000);
        level.gid = 12;
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
    }
    void Picture(const std::string& name) {
        const std::filesystem::path file = std::filesystem::current_path() / name;
        ASSERT_TRUE(engine::Screenshot::Capture(file));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

TEST_F(ResultPictures, ThePanelAtTheStartAndMidLevel) {
    Start({{"N1", 12}, {"N3", 20}, {"N0H", 2}});
    StepFor(3.5f);
    Picture("panel_start.png");
    ASSERT_TRUE(WaitReadyForSwap());
    // Swaps (2, 1) with (3, 1). Rows are listed from the top and y counts from the bottom, so "N1
    // N1 N3 N1" is y = 1 and gets three N1 side by side.
    DragToward(2, 1, Side::Right);
    StepFor(0.5f);
    Picture("panel_midlevel.png");
}

TEST_F(ResultPictures, BothGameOverKinds) {
    const std::pair<Goals, const char*> kinds[] = {{{{"N1", 1}}, "gameover_7.png"},
                                                   {{{"N1", 12}, {"N3", 20}, {"N0H", 2}}, "gameover_42.png"}};
    for (const auto& [goals, file] : kinds) {
        Start(goals);
        MapData::main->gid = 160;
        // Only the three-goal round sets this count to 0; the one-goal round writes the present
        // value back.
        game().countOfEachTargetCount[2] = goals.size() > 1 ? 0 : game().countOfEachTargetCount[2];
        game().ResultGameLose(GameFailResultReason::MissionFailed);
        StepFor(2.6f);
        Picture(file);
        TearDown();
        SetUp();
    }
}

TEST_F(ResultPictures, TheGameOverPopupOfARoadLevelInALandscapeWindow) {
    // Set before Start so that the level is built in the wide window. A failed ASSERT inside
    // Picture leaves only Picture, so the portrait size is still put back at the end.
    engine::Screen::SetResolution(960, 540);
    Start({{"O5", 2}});
    game().ResultGameLose(GameFailResultReason::MissionFailed);
    StepFor(2.6f);
    Picture("gameover_landscape.png");
    engine::Screen::SetResolution(540, 960);
}

TEST_F(ResultPictures, TheLevelClearPopup) {
    Start({});
    game().SetScore(48250);
    game().StarPoint = 2;
    // Stars of the episode before this clear, and this clear's as the win saves them.
    PlayerDataManager::Instance()->dicPlayedLevelStarPoint[11] = 2;
    PlayerDataManager::Instance()->dicPlayedLevelStarPoint[12] = 3;
    game().ResultGameWin();
    // The win does not open the popup at once, so the test waits for its type before giving it two
    // seconds to play.
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType == PopupType::PopupGameClearNew; }, 3000));
    StepFor(2.0f);
    Picture("level_clear.png");
}

TEST_F(ResultPictures, TheBonusRewardAfterOneBox) {
    Start({});
    auto* popup = dynamic_cast<PopupBonusLevelClearReward*>(PopupManager::Instance()->Open(
        PopupType::PopupBonusLevelClearReward, false, {}, {}, {}, false, false, true, true));
    ASSERT_NE(popup, nullptr);
    MapData::main->gid = 160;
    StepFor(0.6f);
    popup->OnOpenRewardBox(popup->gameObject()->transform()->Find("Window/Box1/1")->gameObject());
    StepFor(2.8f);
    Picture("bonus_reward.png");
}

}  // namespace
