// A test play from the editor: the level as edited plays in the play scene, and after a win or
// a quit the editor is back with the designed layers in the model and on the grid.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "editor/MapToolTopMenu.h"
#include "frame/SceneControlManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "tests/editor/MapToolFixture.h"
#include "ui/PopupManager.h"

namespace {
using oxbrite::gt::maptool::MapToolTopMenu;

// Both tests run the real scene change, so each helper polls for a condition instead of counting
// steps; the number 3000 only bounds a wait that would otherwise hang.
class TestPlayTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        content::RegisterGameScenes();
    }
    MapToolTopMenu& top() const { return *manager()->topMenu.get(); }
    // Presses play and waits for the first swap the board takes.
    void StartTestPlay() {
        top().OnPressButtonGamePlay();
        // The card is put away on each poll, even before a game exists. GameMain::main is tested
        // first, so the board is not asked whether it is ready until there is a game.
        ASSERT_TRUE(RunUntil(
            [] {
                AutoPlayer::PutTutorialCardAway();
                return GameMain::main && AutoPlayer::ReadyForSwap();
            },
            3000));
        EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::Game));
    }
    // The scene type alone is not enough: the loading flag must be down too, so the layers are not
    // compared halfway through a load.
    bool BackInEditor() {
        return RunUntil(
            [] {
                return SceneControlManager::IsCurrentSceneType(SceneType::MapTool) &&
                       !SceneControlManager::Instance()->IsLoadingScene;
            },
            3000);
    }
};

TEST_F(TestPlayTest, TheDesignedLayersAreBackAfterAWinAndAfterAQuit) {
    OpenEditor(1);
    // An edit not saved is played too.
    Choose(4, "O2.1");
    ClickCell(4, 4);
    // This has to be a copy, because the play changes the live board that board() reads.
    const MapBoardData designed = board();
    const auto sameLayers = [&] {
        const MapBoardData& b = board();
        return b.slots == designed.slots && b.chips == designed.chips && b.blocks == designed.blocks &&
               b.tunnel == designed.tunnel && b.rescueGinerManSize == designed.rescueGinerManSize;
    };
    // The second round starts from what the first one restored, so it also shows that a test play
    // can be repeated.
    for (const bool win : {true, false}) {
        StartTestPlay();
        AutoPlayer player;
        if (win) {
            ASSERT_EQ(player.Play(60000), AutoPlayer::Outcome::Won);
        } else {
            // The quit must come after the board has changed; otherwise the comparison after the
            // return would pass without anything being restored.
            player.Play(300);
            ASSERT_FALSE(sameLayers()) << "the play changed nothing to restore";
            GameMain::main->ProcessGameQuit(false);
        }
        ASSERT_TRUE(BackInEditor()) << win;
        EXPECT_TRUE(sameLayers()) << win;
        EXPECT_EQ(board().blocks[4][4], IBlockType::Crunky_HP1);
        ASSERT_TRUE(view(4, 4).objObstacle.get());
        EXPECT_EQ(view(4, 4).objObstacle.get()->name(), "O2.1");
        PopupManager::Instance()->CloseAllPopup();
        Step();
    }
}

TEST_F(TestPlayTest, ARoadBoardWithoutARockCandyTileStaysInTheEditor) {
    OpenEditor(41);
    ASSERT_EQ(MapData::main->target, GoalTarget::Gumtrail);
    // Just the board at index 1 loses its tiles, so the refusal does not depend on the first board
    // being the bad one.
    for (auto& column : MapData::main->listBoardData[1].rockCandyTile) column.fill(0);
    top().OnPressButtonGamePlay();
    Step(5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonAlarm);
    EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::MapTool));
    EXPECT_FALSE(MapData::main->listBoardData[0].orgBlocks);
}

}  // namespace
