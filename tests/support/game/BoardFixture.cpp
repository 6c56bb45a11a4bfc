/*
 * Turns rows of cell codes into a board record and plays it in a headless engine. SetUp loads the
 * play scenes; the build methods then put a level into MapData::main and start the board, which
 * tests inspect by cell, drive with scripted input and step with Settle. MapData and Slot hold
 * static state that outlives the engine, so TearDown resets it after the shutdown.
 */
#include "tests/support/game/BoardFixture.h"

#include <memory>
#include <sstream>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "content/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Timing.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BombMixEffect.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"

namespace testing_support {

PacketGameMapData BoardRecord(const std::vector<std::string>& rowsTopDown, const std::string& drop) {
    std::vector<std::vector<std::string>> cells(9, std::vector<std::string>(9, "0"));
    const int rows = static_cast<int>(rowsTopDown.size());
    for (int i = 0; i < rows && i < 9; ++i) {
        std::istringstream row(rowsTopDown[static_cast<std::size_t>(i)]);
        std::string token;
        // Rows arrive top first while y counts upward, so row i lands on y = rows - 1 - i: of
        // three rows, the first goes to y 2 and the last to y 0. Codes past the ninth in a row are
        // dropped.
        for (int x = 0; row >> token && x < 9; ++x)
            cells[static_cast<std::size_t>(rows - 1 - i)][static_cast<std::size_t>(x)] = token;
    }
    std::string text;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // Cells are written from the bottom row up, so cell (x, y) is entry y * 9 + x of 81,
            // counted from 0: cell (2, 1) is entry 11.
            if (x > 0 || y > 0) text += ',';
            text += cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        }
    PacketGameMapData record;
    record.gid = 1;
    record.mid = 1;
    record.board_data = text;
    record.drop = drop;
    return record;
}

BoardFixture::BoardFixture() {
    // Set in the constructor because HeadlessFixture::SetUp starts the engine with this config.
    config.targetFrameRate = FPS;
    config.seed = 7;
}

void BoardFixture::SetUp() {
    HeadlessFixture::SetUp();
    // The scenes must be registered before LoadPlayScenes asks for them by name.
    content::RegisterGameScenes();
    LoadPlayScenes();
}

void BoardFixture::LoadPlayScenes() {
    engine::SceneRegistry::LoadScene("GamePool");
    engine::SceneRegistry::LoadSceneAdditiveAsync("Game");
    // The "Game" load is asynchronous, so a frame has to run before the pool is made.
    Step();
    engine::TemplateRegistry::Instantiate("PrefabGamePlayingPool");
    Step();
}

void BoardFixture::TearDown() {
    HeadlessFixture::TearDown();
    MapData::main.reset();
    MapData::dicServerGameData.clear();
    MapData::dicArrayServerMapData.clear();
    Slot::isFirstJellyComplete = true;
}

MapData& BoardFixture::BuildBoard(const PacketGameMapData& record, GoalTarget goal, int moves) {
    auto level = std::make_shared<MapData>();
    level->target = goal;
    level->moveCount = moves;
    level->listBoardData = {MapBoardData(record)};
    level->currentBoardDataIndex = 0;
    Build(level);
    // The reference lasts while MapData::main holds this level; building another one can end it.
    return *level;
}

void BoardFixture::Build(std::shared_ptr<MapData> level) {
    // StartBoard takes no level, so the level has to be current before the call.
    MapData::main = std::move(level);
    board().StartBoard();
}

void BoardFixture::BuildShippedLevel(int gid) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    Build(std::make_shared<MapData>(gid));
}

BoardManager& BoardFixture::board() {
    return *BoardManager::main;
}
GameMain& BoardFixture::game() {
    return *GameMain::main;
}
Slot* BoardFixture::SlotAt(int x, int y) {
    return board().GetSlot(x, y);
}

Chip* BoardFixture::ChipAt(int x, int y) {
    Slot* slot = SlotAt(x, y);
    return slot ? slot->GetChip() : nullptr;
}

std::string BoardFixture::Colours(int x0, int y0, int x1, int y1) {
    std::string out;
    for (int y = y1; y >= y0; --y) {
        if (y != y1) out += '/';
        for (int x = x0; x <= x1; ++x) {
            const Slot* slot = SlotAt(x, y);
            const Chip* chip = slot ? slot->GetChip() : nullptr;
            // Ids 0 to 9 show as their digit and a negative id as '*', so a row of id 3, an empty
            // slot and id -1 reads "3.*".
            out += !slot ? ' ' : !chip ? '.' : chip->id < 0 ? '*' : static_cast<char>('0' + chip->id);
        }
    }
    return out;
}

bool BoardFixture::Settle(int maxFrames) {
    // Gives input or changes made just before a frame to take effect; without it, a board that has
    // not begun to move could count as settled.
    Step();
    return RunUntil([] { return GameMain::CanIWait(); }, maxFrames);
}

engine::Vector2 BoardFixture::ScreenOf(int x, int y) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(board().GetSlotPosition(x, y));
    return {p.x, p.y};
}

int BoardFixture::SoundPlays(SFXIndex index) {
    return PlaysOf(SoundSFX::dicString().Get(index));
}

void BoardFixture::StartMatchResolution() {
    // Runs as a coroutine, so the resolution goes on while the test steps frames.
    engine::Timing::RunCoroutine(GameMain::FindingSolutionsRoutine());
}

void BoardFixture::DragFrom(int x, int y, engine::Vector2 pixels, int frames) {
    const engine::Vector2 from = ScreenOf(x, y);
    // Only scripts the drag: unlike UiFixture::Drag it steps no frames, so the test must do that.
    engine::ScriptedInput::Drag(from, from + pixels, frames);
}

void BoardFixture::DragToward(int x, int y, Side side) {
    // Scales the side's offset to pixels: an offset of (1, 0) becomes a drag by (50, 0).
    DragFrom(x, y,
             engine::Vector2(static_cast<float>(QbUtils::SideOffsetX(side)),
                             static_cast<float>(QbUtils::SideOffsetY(side))) *
                 50.0f);
}

Chip* BoardFixture::MixCells(int ax, int ay, int bx, int by) {
    Chip* a = ChipAt(ax, ay);
    Chip* b = ChipAt(bx, by);
    // Without a piece in both cells nothing is hidden or mixed.
    if (!a || !b) return nullptr;
    // Colours, slots and kinds are all read before the pieces are hidden, so the mix does not
    // depend on what hiding leaves of them.
    const auto [targetId, subId] = AnimationAssistant::MixColors(*a, *b);
    SlotForChip* from = a->parentSlot.get();
    SlotForChip* to = b->parentSlot.get();
    const ChipType kindA = a->chipType, kindB = b->chipType;
    a->HideChip(true);
    b->HideChip(true);
    // The slot of b goes in ahead of the slot of a, and the effect is then looked up in cell b.
    BombMixEffect::Mix(kindA, kindB, to, from, targetId, subId, Side::Right);
    return ChipAt(bx, by);
}

void BoardFixture::TapOn(int x, int y) {
    const engine::Vector2 at = ScreenOf(x, y);
    engine::ScriptedInput::PointerDown(at);
    // Puts press and release in different frames; the test steps the frames itself.
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::PointerUp(at);
}

}  // namespace testing_support
