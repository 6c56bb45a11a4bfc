/*
 * Gives each editor test an empty level model, a local game server to load from, and helpers that
 * act on cells by board coordinates. SetUp empties the shared level tables before the server
 * starts, and OpenEditor then opens the scene and steps until the log shows its load. The helpers
 * read MapToolManager's instance and MapData::main, so a test calls OpenEditor before it touches a
 * cell.
 */
#include "tests/editor/MapToolFixture.h"

#include <cstdlib>

#include "content/MapToolScene.h"
#include "editor/EditorCredential.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "level/MapData.h"
#include "player/NetworkManager.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace testing_support {
using oxbrite::gt::maptool::MapToolManager;
using oxbrite::gt::maptool::MapToolSlot;

void MapToolFixture::SetUp() {
    HeadlessFixture::SetUp();
    ::unsetenv(EditorCredential::kEnvironmentVariable);
    MapData::main.reset();
    MapData::dicServerGameData.clear();
    MapData::dicArrayServerMapData.clear();
    ASSERT_TRUE(server.Start());
    UseGameServer(server.BaseUrl());
    content::RegisterMapToolScene();
}

void MapToolFixture::TearDown() {
    server.Stop();
    ::unsetenv(EditorCredential::kEnvironmentVariable);
    GlobalSetting::GameServerURL.clear();
    MapData::main.reset();
    HeadlessFixture::TearDown();
}

bool MapToolFixture::Settle() {
    // Steps until no request is in flight; the result is false if some still are at the limit of
    // 3000.
    return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 3000);
}

void MapToolFixture::OpenEditor(int level) {
    content::OpenMapTool(level);
    // The scene's objects start with the next frame; the loads are answered in real time.
    ASSERT_TRUE(RunUntil([this] { return log->Contains("RecvedMapData"); }, 3000)) << log->Dump();
    // The loading overlay fades out before the grid takes the mouse.
    StepSeconds(1);
}

MapToolManager* MapToolFixture::manager() const {
    return MapToolManager::Instance();
}

MapBoardData& MapToolFixture::board() const {
    return MapData::main->CurrentMapBoardData();
}

MapToolSlot& MapToolFixture::view(int x, int y) const {
    return *manager()->Slot(x, y);
}

engine::Vector2 MapToolFixture::CellPoint(int x, int y) const {
    auto* rect = static_cast<engine::RectTransform*>(view(x, y).objParent.get()->transform());
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x from 100 to 140
    // gives 120.
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void MapToolFixture::ClickCell(int x, int y) {
    const engine::Vector2 at = CellPoint(x, y);
    engine::ScriptedInput::PointerMove(at);
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::Click(at);
    // The calls above only queue the input; the click is taken as the queue runs empty. The two
    // further steps let the editor act on it.
    RunUntil([] { return engine::ScriptedInput::idle(); }, 600);
    Step(2);
}

void MapToolFixture::RightPressCell(int x, int y) {
    // Built by hand and passed straight to the manager, so no release follows by itself.
    engine::PointerEventData press;
    press.button = engine::PointerEventData::InputButton::Right;
    press.pointerCurrentRaycast.gameObject = view(x, y).objParent.get();
    manager()->OnSelectSlot(press);
    // The press ends with its release.
    manager()->prevInputDownSlot = {};
}

void MapToolFixture::Choose(int tab, const std::string& key) {
    manager()->OnSelectItem(static_cast<MapToolManager::MenuType>(tab), key);
}

}  // namespace testing_support
