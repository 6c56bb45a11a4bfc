// The editor's start-up load against the local server, the rebuild of the grid from the open
// level, the message line and the palette choice.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"

namespace {
using oxbrite::gt::maptool::MapToolManager;
using oxbrite::gt::maptool::MapToolSlot;
using MenuType = MapToolManager::MenuType;

class MapToolManagerTest : public testing_support::MapToolFixture {};

TEST_F(MapToolManagerTest, TheStartUpLoadFillsTheLevelsAndTheEpisodesAndOpensTheLevel) {
    OpenEditor(21);
    // 60 built-in levels and the server's 4 more, each with its boards.
    EXPECT_EQ(MapData::LevelCount(), 64);
    EXPECT_TRUE(MapData::dicArrayServerMapData.contains(64));
    EXPECT_EQ(MapData::MaxEpisode, 4);
    EXPECT_EQ(manager()->topMenu->EpisodeCount(), 4);
    EXPECT_EQ(manager()->topMenu->EpisodeIndex(), 1);
    ASSERT_TRUE(MapData::main);
    EXPECT_EQ(MapData::main->gid, 21);
    EXPECT_TRUE(SceneControlManager::IsCurrentSceneType(SceneType::MapTool));
    EXPECT_FALSE(MapToolManager::IsMapTool);
    EXPECT_TRUE(log->Contains("RecvedGameData"));

    // Every jail of the level shows on its cell; the top row's generators are numbered by column.
    int jails = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            if (board().blocks[x][y] != IBlockType::ChocolateJail) continue;
            ++jails;
            ASSERT_TRUE(view(x, y).objObstacle.get()) << x << "," << y;
            EXPECT_EQ(view(x, y).objObstacle.get()->name(), "O1");
        }
    // The count keeps the loop from passing on a board without jails, where no view would be
    // checked.
    EXPECT_EQ(jails, 12);
    for (int x = 0; x < 9; ++x) {
        EXPECT_TRUE(view(x, 8).isGenerator);
        // Numbers start at 1: column 0 reads 1 and column 8 reads 9.
        EXPECT_EQ(view(x, 8).GeneratorIndex(), x + 1);
    }
    EXPECT_EQ(manager()->listGeneratorSlot.size(), 9u);
}

TEST_F(MapToolManagerTest, AnEpisodePastTheLoadedOnesLeavesTheDefaultLevel) {
    // Level 201 lies far beyond the 64 levels the load brings, so the checks below tell the
    // default level from a loaded one.
    OpenEditor(201);
    ASSERT_TRUE(MapData::main);
    // The editor's default level: 30 moves, a cracker goal of 555 and plain generators on top.
    EXPECT_EQ(MapData::main->moveCount, 30);
    EXPECT_EQ(MapData::main->collectBlocks[0].blockType, "O2.1");
    EXPECT_EQ(MapData::main->collectBlocks[0].count, 555);
    for (int x = 0; x < 9; ++x) EXPECT_TRUE(view(x, 8).isGenerator);
}

TEST_F(MapToolManagerTest, TheRebuildShowsWhatTheModelHolds) {
    OpenEditor(21);
    // A reference into the open level: the writes below change the model, and the views are
    // checked after ResetCurrentBoardData has rebuilt them.
    MapBoardData& b = board();
    // An absent cell shows nothing but its rescue footprint.
    b.slots[0][0] = false;
    b.jellyTile[0][0] = true;
    b.SetRescueBear(0, 0, 1, 2);
    // A cell recorded as both kinds of generator shows the plain one; both bring-down marks, the start.
    b.AddGeneratorSpecialDropList(BoardPosition(4, 8));
    b.bringDownGenerator[3][0] = b.bringDownGoal[3][0] = true;
    b.rockCandyTile[5][0] = 2;
    b.dropDirection[6][0] = DropDirection::Left;
    b.dropLock[6][0] = true;
    b.wallsV[7][0] = true;
    b.tunnel[8][0] = 4;
    b.gateEnterX = 2;
    b.gateEnterY = 1;
    manager()->ResetCurrentBoardData();

    EXPECT_TRUE(view(0, 0).IsNull);
    EXPECT_FALSE(view(0, 0).objJellyTile.get());
    EXPECT_TRUE(view(0, 0).objRescueGingerMan.get());
    // Level 21 already has a plain generator on each cell of the top row, so adding the special
    // record to (4, 8) makes that cell both.
    EXPECT_TRUE(view(4, 8).isGenerator);
    EXPECT_FALSE(view(4, 8).isGeneratorSpecial);
    EXPECT_TRUE(view(3, 0).isBringDownStart);
    EXPECT_FALSE(view(3, 0).isBringDownEnd);
    ASSERT_TRUE(view(5, 0).objBackTile.get());
    // The tile's value is part of the picture's name: 2 gives B2, as tunnel 4 gives TN4 below.
    EXPECT_EQ(view(5, 0).objBackTile.get()->name(), "B2");
    EXPECT_EQ(view(6, 0).dropDirection, DropDirection::Left);
    EXPECT_TRUE(view(6, 0).isDropLock);
    EXPECT_TRUE(view(7, 0).objWallV.get());
    ASSERT_TRUE(view(8, 0).objTunnel.get());
    EXPECT_EQ(view(8, 0).objTunnel.get()->name(), "TN4");
    EXPECT_TRUE(view(2, 1).objRoadEnterOrExit.get());

    // The pictures of a cell stack in the fixed order: the tile under the chip, the wall on top.
    b.SetChip(5, 0, ChipType::SimpleChip, 3);
    b.wallsH[5][0] = true;
    manager()->ResetCurrentBoardData();
    const auto* cell = view(5, 0).objParent.get()->transform();
    EXPECT_LT(view(5, 0).objBackTile.get()->transform()->GetSiblingIndex(),
              view(5, 0).objChip.get()->transform()->GetSiblingIndex());
    // Later siblings draw over earlier ones, so the last index, childCount() - 1, is the topmost
    // picture.
    EXPECT_EQ(view(5, 0).objWallH.get()->transform()->GetSiblingIndex(), cell->childCount() - 1);
}

TEST_F(MapToolManagerTest, TheMessageLineFadesOverFourSecondsFromItsLastText) {
    OpenEditor(21);
    engine::Text* line = manager()->TextMessageLog.get();
    ASSERT_TRUE(line);
    manager()->SetMessageLog("first");
    StepSeconds(3);
    // Sent 3 seconds into the first text's fade, so the checks below can tell a restarted fade
    // from one that ran on.
    manager()->SetMessageLog("MapData Saved");
    EXPECT_EQ(line->text(), "MapData Saved");
    EXPECT_FLOAT_EQ(line->color().a, 1.0f);
    StepSeconds(2);
    // Two of the four seconds gone leaves 1 - 2/4 = 0.5. Counted from the first text it would be 5
    // seconds, and the line already gone. The 0.03 margin allows for about 0.12 seconds of frame
    // rounding.
    EXPECT_NEAR(line->color().a, 0.5f, 0.03f);
    StepSeconds(2.5f);
    EXPECT_LT(line->color().a, 0.01f);
    EXPECT_LT(manager()->tweenMessageTime, 0);
}

TEST_F(MapToolManagerTest, ALockedArrowChoiceEndsInLAndAnUnknownKeyChoosesNothing) {
    OpenEditor(21);
    engine::GameObject* arrow = nullptr;
    // The true argument takes in inactive objects, so the arrow is found without its tab being
    // open.
    for (auto* image : engine::FindObjectsOfType<engine::Image>(true))
        if (image->gameObject()->name() == "DD") arrow = image->gameObject();
    ASSERT_TRUE(arrow);
    auto* lock = arrow->transform()->parent()->gameObject()->GetComponent<engine::Toggle>();
    ASSERT_TRUE(lock);
    lock->SetIsOn(true);
    manager()->OnSelectItem(MenuType::Direction, arrow);
    // The L comes from the lock's state, not from the arrow's name: DD chosen with the lock on
    // becomes DDL.
    EXPECT_EQ(manager()->SelectedSpriteKey, "DDL");
    EXPECT_EQ(manager()->ImageSelectedItemInfo.get()->color(), engine::Color(1, 0, 0, 1));
    lock->SetIsOn(false);
    manager()->OnSelectItem(MenuType::Direction, arrow);
    EXPECT_EQ(manager()->SelectedSpriteKey, "DD");

    // DD is still chosen here, so the empty key checked next shows that an unknown key clears the
    // old choice instead of keeping it.
    manager()->OnSelectItem(MenuType::Block, "NoSuchKey");
    EXPECT_TRUE(manager()->SelectedSpriteKey.empty());
    EXPECT_FALSE(manager()->ObjSelectedItemInfo.get()->activeSelf());
    EXPECT_FALSE(manager()->GetBlockSprite("NoSuchKey"));
    EXPECT_TRUE(log->Contains("NoSuchKey : key is not contain"));
}

TEST_F(MapToolManagerTest, AShippedLevelOpensInTheEditorAsAScreenshot) {
    OpenEditor(21);
    const auto file = dataDir() / "editor-level-21.png";
    ASSERT_TRUE(engine::Screenshot::Capture(file.string()));
    // No pixels are compared; the size floor only tells a drawn screen from a missing or nearly
    // blank one.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

}  // namespace

namespace {

TEST_F(MapToolManagerTest, ABoardRecordThatDoesNotReadOpensAsAnEmptyBoardWithAWarning) {
    httplib::Client client("127.0.0.1", server.port());
    // Stored before the editor opens, because the start-up load is what reads the boards. The mid
    // of 1 is the board number the warning reports, and the bearer key is the one the fixture's
    // server was built with.
    const auto saved = client.Post("/save_map?is_mobile=m", {{"Authorization", std::string("Bearer ") + kEditorKey}},
                                   httplib::Params{{"gid", "21"}, {"mid", "1"}, {"board_data", "not a board"}});
    // An httplib result is empty when no answer came, so it is checked before its status is read.
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, 200);
    OpenEditor(21);
    ASSERT_TRUE(MapData::main);
    EXPECT_EQ(MapData::main->gid, 21);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            // An empty board still has its cells: each is present and bare of obstacles, unlike an
            // absent cell, whose IsNull is true.
            EXPECT_FALSE(view(x, y).IsNull);
            EXPECT_FALSE(view(x, y).objObstacle.get());
        }
    EXPECT_TRUE(log->Contains("board 1 of level 21 does not read")) << log->Dump();
}

}  // namespace
