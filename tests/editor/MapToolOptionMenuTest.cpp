// The option panel: the start-up load it starts, and a level's copy pasted onto the open level in
// the editor's tables only.
#include <gtest/gtest.h>

#include "editor/MapToolManager.h"
#include "editor/MapToolOptionMenu.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "level/MapData.h"
#include "tests/editor/MapToolFixture.h"

namespace {
using oxbrite::gt::maptool::MapToolOptionMenu;

class MapToolOptionMenuTest : public testing_support::MapToolFixture {};

TEST_F(MapToolOptionMenuTest, APasteGivesTheOpenLevelTheCopyAndLeavesTheHeldTables) {
    OpenEditor(5);
    auto* options = engine::GameObject::Find("OptionMenu")->GetComponent<MapToolOptionMenu>();
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->PasteUsable());
    options->OnPressLevelCopy();
    EXPECT_TRUE(options->PasteUsable());
    EXPECT_EQ(options->clipBoardCopyLevel, 5);
    EXPECT_EQ(manager()->TextMessageLog->text(), "5 레벨을 클립보드에 복사하였습니다.");

    manager()->topMenu->ChangeLevel(41);
    ASSERT_EQ(MapData::main->SubMapCount(), 3);
    options->OnPressLevelPaste();
    EXPECT_EQ(MapData::main->gid, 41);
    EXPECT_EQ(MapData::main->moveCount, MapData::dicServerGameData[5].move_count);
    EXPECT_EQ(MapData::main->SubMapCount(), 1);
    EXPECT_EQ(MapData::main->receivedServerMapCount, 3);
    EXPECT_EQ(manager()->TextMessageLog->text(), "5 레벨의 맵을 현재 맵에 복사하였습니다.");
    // The held tables still hold level 41 as it was.
    EXPECT_EQ(MapData::dicServerGameData[41].gid, 41);
    EXPECT_EQ(MapData::dicServerGameData[41].map_count, 3);
    manager()->topMenu->ChangeLevel(41);
    EXPECT_EQ(MapData::main->SubMapCount(), 3);
}

}  // namespace
