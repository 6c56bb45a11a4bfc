// The change to the next board of a road level: the next board is built one board and one cell
// beyond the exit gate of the current one, the camera slides over to it and the old board goes.
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

// Adds up the cells of all boards after the first, split by template, and fills the store with
// them in advance, so later boards can take cells that are already made. A level with fewer than
// two boards needs none.
void BoardManager::PrepareNextBoards() {
    const MapData* level = MapData::main.get();
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* group = slotGroup.get();
    if (!level || !catalogue || !group || level->SubMapCount() < 2) return;
    int plain = 0, rail = 0;
    for (std::size_t i = 1; i < level->listBoardData.size(); ++i) {
        const MapBoardData& next = level->listBoardData[i];
        int plainHere = 0, railHere = 0;
        for (int x = 0; x < next.width; ++x)
            for (int y = 0; y < next.height; ++y)
                if (next.GetSlot(x, y)) ++(next.rail[x][y] ? railHere : plainHere);
        plain += plainHere;
        rail += railHere;
    }
    PrepareCells("SlotEmpty", plain, group->transform());
    PrepareCells("SlotEmptyRail", rail, group->transform());
    // The pieces of the next board: half as many again of each kind as this board has out, as
    // the next board's colours fall out differently.
    if (engine::SpawnPool* blocks = GamePools::PoolGameBlocks()) {
        const std::vector<std::string> kinds = blocks->prefabs();
        // With 7 of a kind out, 7 + 3 = 10 are reserved. A kind with none out is skipped.
        for (const std::string& kind : kinds)
            if (const int out = blocks->spawnedCount(kind); out > 0) blocks->Reserve(kind, out + out / 2);
    }
}

void BoardManager::PrepareCells(const std::string& templateName, int count, engine::Transform* group) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!catalogue || !group) return;
    // Made as a board makes them, then kept as a removed board's cells are.
    for (int i = slotStore_.waitingCount(templateName); i < count; ++i) {
        engine::GameObject* made = catalogue->GetItem(templateName, group);
        Slot* slot = made ? made->GetComponent<Slot>() : nullptr;
        // A template that yields no slot ends the filling, and the cells kept so far remain.
        if (!slot) return;
        // Keep is not given the template's name, so Made has to record it first.
        slotStore_.Made(templateName, slot);
        made->SetActive(false);
        slotStore_.Keep(slot, group);
    }
}

void BoardManager::PrepareFirstBoard() {
    const MapData* level = MapData::main.get();
    // Only of use before the first board is built; afterwards builtOnce_ turns the call into
    // nothing.
    if (builtOnce_ || !level || level->listBoardData.empty()) return;
    const MapBoardData& first = level->listBoardData.front();
    int plain = 0, rail = 0;
    for (int x = 0; x < first.width; ++x)
        for (int y = 0; y < first.height; ++y)
            if (first.GetSlot(x, y)) ++(first.rail[x][y] ? rail : plain);
    // Made in a group of their own where the board's group will be, which goes once they are kept.
    engine::GameObject* group = engine::GameObject::Create("SlotsPrepared", transform());
    PrepareCells("SlotEmpty", plain, group->transform());
    PrepareCells("SlotEmptyRail", rail, group->transform());
    engine::Object::Destroy(group);
    engine::SpawnPool* blocks = GamePools::PoolGameBlocks();
    if (!blocks) return;
    int colours = 0;
    for (int weight : first.dropBlockProb) colours += weight > 0 ? 1 : 0;
    // Guards the division below when no colour has a weight above zero.
    if (colours == 0) return;
    // Rounds up and treats all colours alike, whatever their weights: 81 cells and 5 colours give
    // (81 + 4) / 5 = 17, and the reserve is then 17 + 8 = 25 of each.
    const int share = (plain + rail + colours - 1) / colours;
    for (std::size_t c = 0; c < first.dropBlockProb.size(); ++c)
        if (first.dropBlockProb[c] > 0)
            blocks->Reserve(SpawnStringBlock::Get(static_cast<SpawnStringBlockType>(c)), share + share / 2);
}

engine::Routine BoardManager::GoNextMapOrClear() {
    ++CurrentMapIndex;
    const MapData* level = MapData::main.get();
    // The index is raised before the test, so with three boards the values 1 and 2 move on and 3,
    // past the last board, does not.
    if (level && CurrentMapIndex != level->SubMapCount()) co_await MoveNextMap();
}

engine::Routine BoardManager::MoveNextMap() {
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 0.1f);
    // Fetched again after the waits further down, because the game object may be gone by the time
    // the routine resumes.
    GameMain* game = GameMain::main.get();
    if (game) game->IsMovingNextMap = true;
    co_await engine::Seconds{0.75f};

    CPanelGameUI* panel = CPanelGameUI::Instance();
    if (panel) panel->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    // The old cells stay in view during the slide, but without their gravity parts.
    if (engine::GameObject* group = slotGroup.get())
        for (SlotGravity* g : group->GetComponentsInChildren<SlotGravity>(true)) engine::Object::Destroy(g);
    // The old group is handed over and slotGroup emptied, so that after CreateBoard the two names
    // stand for two different boards.
    oldSlotGroup = slotGroup;
    slotGroup.reset();
    co_await engine::NextFrame{};

    if ((game = GameMain::main.get())) game->bestMove.reset();
    engine::Vector3 direction;
    // The exit gate belongs to the old board, so its side must be read before the index moves on
    // and CreateBoard runs.
    if (boardData) switch (GetGateDirection(boardData->gateExitX, boardData->gateExitY)) {
            case Side::Top:
                direction = {0, 1, 0};
                break;
            case Side::Bottom:
                direction = {0, -1, 0};
                break;
            case Side::Right:
                direction = {1, 0, 0};
                break;
            case Side::Left:
                direction = {-1, 0, 0};
                break;
            default:
                break;
        }
    if (MapData* level = MapData::main.get()) {
        // Raised before CreateBoard so that the next board's data is the current one when it
        // builds, with the digging line back at 0.
        ++level->currentBoardDataIndex;
        level->currentLineDataIndex = 0;
    }
    oldBoardOutlineGroup_ = BoardOutlineGroup;
    BoardOutlineGroup.reset();

    CreateBoard();
    // One board of nine cells plus one cell beyond the old board, in the exit's direction.
    const engine::Vector3 step = direction * (slotoffset * 9 + slotoffset);
    if (engine::GameObject* next = slotGroup.get(); next && oldSlotGroup)
        next->transform()->SetPosition(oldSlotGroup->transform()->position() + step);
    // The camera travels the same step as the distance between the boards, so the new board ends
    // up where the old one was in view.
    if (engine::Camera* camera = engine::Camera::main())
        engine::TransformTweens::DOMove(camera->transform(), camera->transform()->position() + step, 1.0f);
    // As long as the camera's slide; the old board may go only once it is out of view.
    co_await engine::Seconds{1.0f};

    if (engine::GameObject* outline = oldBoardOutlineGroup_.get()) engine::Object::Destroy(outline);
    oldBoardOutlineGroup_.reset();
    if (engine::GameObject* old = oldSlotGroup.get()) {
        // Pieces from the pools are handed back before their group is destroyed, or they would be
        // lost to the next board.
        ReturnPooledObjectsUnder(old->transform());
        old->SetActive(false);
        engine::Object::Destroy(old);
    }
    oldSlotGroup.reset();
    if ((panel = CPanelGameUI::Instance())) panel->DisableGameCameraMasking();
    // Cleared last, so the flag covers the whole change, from before the camera mask goes on until
    // after it is lifted.
    if ((game = GameMain::main.get())) game->IsMovingNextMap = false;
}
