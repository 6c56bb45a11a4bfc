// The cell editor in the editor's scene: a palette key chosen, then the mouse on a cell of the
// grid; every touch writes the level model at once, and the view shows the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"

namespace {
using oxbrite::gt::maptool::MapToolSlot;

class CellEditorTest : public testing_support::MapToolFixture {
protected:
    void SetUp() override {
        MapToolFixture::SetUp();
        OpenEditor(21);
    }
};

// One key of a tab on a cell, and what the model then holds there.
struct KeyCase {
    int tab;
    const char* key;
    int x, y;
    std::function<bool(const MapBoardData&)> holds;
    const char* field;
};

TEST_F(CellEditorTest, EveryTabsKeysWriteTheirModelField) {
    const std::vector<KeyCase> cases = {
        {1, "SLOT", 0, 0, [](const MapBoardData& b) { return !b.slots[0][0]; }, "slots"},
        {1, "B2", 1, 0, [](const MapBoardData& b) { return b.rockCandyTile[1][0] == 2; }, "rockCandyTile"},
        {1, "J", 2, 0, [](const MapBoardData& b) { return b.jellyTile[2][0]; }, "jellyTile"},
        {1, "MK", 3, 0, [](const MapBoardData& b) { return b.milkTile[3][0]; }, "milkTile"},
        {2, "DR", 4, 0,
         [](const MapBoardData& b) { return b.dropDirection[4][0] == DropDirection::Right && !b.dropLock[4][0]; },
         "dropDirection"},
        {2, "DUL", 5, 0,
         [](const MapBoardData& b) { return b.dropDirection[5][0] == DropDirection::Up && b.dropLock[5][0]; },
         "dropDirection, dropLock"},
        {2, "G", 6, 0, [](const MapBoardData& b) { return b.dicGeneratorDropBlock.contains(BoardPosition(6, 0)); },
         "drop list"},
        {2, "GS", 7, 0,
         [](const MapBoardData& b) { return b.dicGeneratorSpecialDropBlock.contains(BoardPosition(7, 0)); },
         "special drop list"},
        {2, "GateEnter", 8, 0, [](const MapBoardData& b) { return b.gateEnterX == 8 && b.gateEnterY == 0; },
         "gateEnter"},
        {2, "GateExit", 0, 1, [](const MapBoardData& b) { return b.gateExitX == 0 && b.gateExitY == 1; }, "gateExit"},
        {2, "BDS", 1, 1, [](const MapBoardData& b) { return b.bringDownGenerator[1][1]; }, "bringDownGenerator"},
        {2, "BDE", 2, 1, [](const MapBoardData& b) { return b.bringDownGoal[2][1]; }, "bringDownGoal"},
        {2, "RBN01", 3, 1, [](const MapBoardData& b) { return b.ribbon[3][1] == 1; }, "ribbon"},
        {2, "YARN", 4, 1, [](const MapBoardData& b) { return b.yarn[4][1]; }, "yarn"},
        {2, "RI5", 5, 1, [](const MapBoardData& b) { return b.railImage[5][1] == 5; }, "railImage"},
        {2, "TN3", 6, 1, [](const MapBoardData& b) { return b.tunnel[6][1] == 3; }, "tunnel"},
        {2, "Safe", 7, 1, [](const MapBoardData& b) { return b.safeObsSlot[7][1]; }, "safeObsSlot"},
        {2, "Tutorial", 8, 1, [](const MapBoardData& b) { return b.tutorial1X == 8 && b.tutorial1Y == 1; },
         "tutorial1"},
        {3, "N3H", 0, 2,
         [](const MapBoardData& b) {
             return MapData::GetChipTypeFromPower(static_cast<int>(b.powerUps[0][2])) == ChipType::HBomb &&
                    b.chips[0][2] == 3;
         },
         "chips, powerUps"},
        {4, "O2.1", 1, 2, [](const MapBoardData& b) { return b.blocks[1][2] == IBlockType::Crunky_HP1; }, "blocks"},
        {4, "WH", 2, 2, [](const MapBoardData& b) { return b.wallsH[2][2]; }, "wallsH"},
        {4, "WV", 3, 2, [](const MapBoardData& b) { return b.wallsV[3][2]; }, "wallsV"},
        {6, "RB12", 4, 2, [](const MapBoardData& b) { return b.rescueGinerManSize[4][2] != RescueGingerManSize::Null; },
         "rescueGinerManSize"},
    };
    for (const KeyCase& c : cases) {
        Choose(c.tab, c.key);
        ASSERT_EQ(manager()->SelectedSpriteKey, c.key);
        ClickCell(c.x, c.y);
        EXPECT_TRUE(c.holds(board())) << c.key << " -> " << c.field;
    }
    // The view agrees: the shown pictures of a few of them.
    EXPECT_TRUE(view(0, 0).IsNull);
    EXPECT_TRUE(view(2, 0).objJellyTile.get());
    EXPECT_TRUE(view(6, 0).isGenerator);
    EXPECT_TRUE(view(7, 0).isGeneratorSpecial);
    ASSERT_TRUE(view(1, 2).objObstacle.get());
    EXPECT_EQ(view(1, 2).objObstacle.get()->name(), "O2.1");
    EXPECT_TRUE(view(4, 2).objRescueGingerMan.get());
}

TEST_F(CellEditorTest, TogglesAndReplacementsFollowTheViewsState) {
    // A tile of level 2 touched with "B1" becomes level 1, then goes.
    board().rockCandyTile[0][0] = 2;
    manager()->ResetCurrentBoardData();
    Choose(1, "B1");
    ClickCell(0, 0);
    EXPECT_EQ(board().rockCandyTile[0][0], 1);
    ClickCell(0, 0);
    EXPECT_EQ(board().rockCandyTile[0][0], 0);
    EXPECT_FALSE(view(0, 0).objBackTile.get());

    // A tunnel touched with another tunnel's key goes; a second touch places the new one.
    board().tunnel[1][0] = 5;
    manager()->ResetCurrentBoardData();
    Choose(2, "TN2");
    ClickCell(1, 0);
    EXPECT_EQ(board().tunnel[1][0], 0);
    ClickCell(1, 0);
    EXPECT_EQ(board().tunnel[1][0], 2);

    // "G" on a special generator leaves no generator and no drop list.
    Choose(2, "GS");
    ClickCell(2, 0);
    ASSERT_TRUE(view(2, 0).isGeneratorSpecial);
    Choose(2, "G");
    ClickCell(2, 0);
    EXPECT_FALSE(view(2, 0).isGenerator);
    EXPECT_FALSE(view(2, 0).isGeneratorSpecial);
    EXPECT_FALSE(board().dicGeneratorDropBlock.contains(BoardPosition(2, 0)));
    EXPECT_FALSE(board().dicGeneratorSpecialDropBlock.contains(BoardPosition(2, 0)));

    // A knot needs a straight ribbon: on a corner it adds nothing and writes 0.
    Choose(2, "RBN03");
    ClickCell(3, 0);
    Choose(2, "KNOT.3");
    ClickCell(3, 0);
    EXPECT_EQ(board().knot[3][0], 0);
    EXPECT_FALSE(view(3, 0).objKnot.get());
    Choose(2, "RBN01");
    ClickCell(4, 0);
    Choose(2, "KNOT.3");
    ClickCell(4, 0);
    EXPECT_EQ(board().knot[4][0], 3);

    // A second obstacle on a cell first clears it, in view and model; the next touch places it.
    Choose(4, "O2.1");
    ClickCell(5, 0);
    Choose(4, "O1");
    ClickCell(5, 0);
    EXPECT_EQ(board().blocks[5][0], IBlockType::None);
    EXPECT_FALSE(view(5, 0).objObstacle.get());
    ClickCell(5, 0);
    EXPECT_EQ(board().blocks[5][0], IBlockType::ChocolateJail);
}

TEST_F(CellEditorTest, ADragPaintsEachCellOncePerPress) {
    Choose(1, "J");
    const engine::Vector2 from = CellPoint(0, 0), to = CellPoint(4, 0);
    engine::ScriptedInput::PointerMove(from);
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::Drag(from, to, 12);
    RunUntil([] { return engine::ScriptedInput::idle(); }, 600);
    Step(2);
    for (int x = 0; x <= 4; ++x) EXPECT_TRUE(board().jellyTile[x][0]) << x;
    EXPECT_FALSE(board().jellyTile[5][0]);

    // Back to the first cell within one press: it toggles again, as another cell came between.
    engine::ScriptedInput::PointerDown(CellPoint(0, 1));
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::PointerMove(CellPoint(1, 1));
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::PointerMove(CellPoint(0, 1));
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::PointerUp(CellPoint(0, 1));
    RunUntil([] { return engine::ScriptedInput::idle(); }, 600);
    Step(2);
    EXPECT_FALSE(board().jellyTile[0][1]);
    EXPECT_TRUE(board().jellyTile[1][1]);
}

TEST_F(CellEditorTest, NumberChocolatesKeepTheirOrderOneToN) {
    Choose(4, "O13.1");
    for (int x : {2, 0, 4}) ClickCell(x, 0);
    EXPECT_EQ(board().inOrder[2][0], 1);
    EXPECT_EQ(board().inOrder[0][0], 2);
    EXPECT_EQ(board().inOrder[4][0], 3);
    // Removing the first closes the gap, in the model and on the labels.
    Choose(4, "Eraser");
    ClickCell(2, 0);
    EXPECT_EQ(board().inOrder[2][0], 0);
    EXPECT_EQ(board().inOrder[0][0], 1);
    EXPECT_EQ(board().inOrder[4][0], 2);
    ASSERT_TRUE(view(4, 0).TextNumberChocolateIndex.get());
    EXPECT_EQ(view(4, 0).TextNumberChocolateIndex.get()->text(), "2");
    // The next one takes the next number, and a rebuild keeps every number.
    Choose(4, "O13.1");
    ClickCell(6, 0);
    EXPECT_EQ(board().inOrder[6][0], 3);
    manager()->ResetCurrentBoardData();
    EXPECT_EQ(view(0, 0).NumberChocolateIndex(), 1);
    EXPECT_EQ(view(4, 0).NumberChocolateIndex(), 2);
    EXPECT_EQ(view(6, 0).NumberChocolateIndex(), 3);
    EXPECT_EQ(manager()->FindMaxInOrder(), 3);
}

TEST_F(CellEditorTest, TheRightButtonErasesTheCellButKeepsItsMilkArrowAndPresence) {
    MapBoardData& b = board();
    b.SetChip(0, 0, ChipType::SimpleChip, 2);
    b.SetBlock(0, 0, IBlockType::Crunky_HP2);
    b.milkTile[0][0] = b.jellyTile[0][0] = true;
    b.dropDirection[0][0] = DropDirection::Left;
    b.tunnel[0][0] = 2;
    b.wallsH[0][0] = true;
    manager()->ResetCurrentBoardData();
    RightPressCell(0, 0);
    EXPECT_EQ(b.blocks[0][0], IBlockType::None);
    EXPECT_EQ(b.tunnel[0][0], 0);
    EXPECT_FALSE(b.jellyTile[0][0]);
    EXPECT_FALSE(b.wallsH[0][0]);
    EXPECT_TRUE(b.milkTile[0][0]);
    EXPECT_EQ(b.dropDirection[0][0], DropDirection::Left);
    EXPECT_FALSE(view(0, 0).objObstacle.get());
    EXPECT_FALSE(view(0, 0).objMilkTile.get());

    // A generator erased leaves the numbering: the next one moves down.
    RightPressCell(0, 8);
    EXPECT_FALSE(b.dicGeneratorDropBlock.contains(BoardPosition(0, 8)));
    EXPECT_EQ(view(1, 8).GeneratorIndex(), 1);
    EXPECT_EQ(manager()->listGeneratorSlot.size(), 8u);

    // An absent cell stays absent, in the model and in the view.
    b.slots[1][0] = false;
    manager()->ResetCurrentBoardData();
    RightPressCell(1, 0);
    EXPECT_FALSE(b.slots[1][0]);
    EXPECT_TRUE(view(1, 0).IsNull);
}

TEST_F(CellEditorTest, TutorialCellsAreTwoAtMost) {
    Choose(2, "Tutorial");
    ClickCell(0, 0);
    ClickCell(1, 0);
    ClickCell(2, 0);
    EXPECT_FALSE(view(2, 0).objTutorial.get());
    EXPECT_EQ(board().tutorial2X, 1);
    // Removing the first frees its place for the next touch.
    ClickCell(0, 0);
    EXPECT_EQ(board().tutorial1X, -1);
    ClickCell(2, 0);
    EXPECT_EQ(board().tutorial1X, 2);
    EXPECT_EQ(board().tutorial1Y, 0);
}

TEST_F(CellEditorTest, ARailLinksItsCellToTheNextCellTouched) {
    Choose(2, "Rail");
    ClickCell(0, 0);
    EXPECT_TRUE(manager()->isReadyNextRail);
    // Another palette choice keeps the link waiting.
    Choose(2, "Rail");
    ClickCell(1, 0);
    EXPECT_FALSE(manager()->isReadyNextRail);
    EXPECT_TRUE(board().rail[0][0]);
    ASSERT_TRUE(board().dicRailNextPosition.contains(BoardPosition(0, 0)));
    EXPECT_EQ(board().dicRailNextPosition.at(BoardPosition(0, 0)), BoardPosition(1, 0));
    ASSERT_TRUE(view(0, 0).objRailNextPosition.get());
    EXPECT_EQ(view(0, 0).objRailNextPosition.get()->GetComponent<engine::Text>()->text(), "(1,0)");
    // Touching the waiting cell again ends the wait and removes its rail.
    ClickCell(2, 0);
    ClickCell(2, 0);
    EXPECT_FALSE(manager()->isReadyNextRail);
    EXPECT_FALSE(board().rail[2][0]);
}

}  // namespace
