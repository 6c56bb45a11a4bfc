#pragma once
// The level editor's scene against the local game server on loopback: the server with its level
// store in memory and a known editor key, the request layer pointed at it, and the editor opened
// on a level once every level and board is loaded. Cells are touched with scripted mouse input.
#include <string>

#include "engine/core/Math.h"
#include "tests/support/HeadlessFixture.h"
#include "tools/gameserver/LocalGameServer.h"

class MapBoardData;

namespace oxbrite::gt::maptool {
class MapToolManager;
class MapToolSlot;
}  // namespace oxbrite::gt::maptool

namespace testing_support {

class MapToolFixture : public HeadlessFixture {
protected:
    static constexpr const char* kEditorKey = "editor-test-key";

    void SetUp() override;
    void TearDown() override;

    // Opens the editor on the level and waits for the start-up load to end.
    void OpenEditor(int level);
    oxbrite::gt::maptool::MapToolManager* manager() const;
    MapBoardData& board() const;
    oxbrite::gt::maptool::MapToolSlot& view(int x, int y) const;
    // The centre of a cell on the screen.
    engine::Vector2 CellPoint(int x, int y) const;
    // A left click on the cell, stepped until taken.
    void ClickCell(int x, int y);
    // The right button on the cell, as the cell's press hands it to the editor.
    void RightPressCell(int x, int y);
    // Chooses a palette key of a tab (by its value: 1 Slot ... 6 Collect).
    void Choose(int tab, const std::string& key);
    bool Settle();

    gameserver::LocalGameServer server{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR, "", kEditorKey}};
};

}  // namespace testing_support
