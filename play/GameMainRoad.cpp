// The play controller's checks of what covers the cells: the road search that runs the milk from
// the entry gate toward the exit gate and frees friends on the way, the milk spreading, and the
// release of buried figures once nothing covers them.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/ConnectionObj.h"
#include "pieces/RescueFriend.h"
#include "play/GameMain.h"

namespace {
// Must pass before a cell is turned into an isChecked index: (1, -1) would give the same index as
// (0, MaxHeight - 1) and mark the wrong cell.
bool OnBoard(int x, int y) {
    return x >= 0 && x < MapData::MaxWidth && y >= 0 && y < MapData::MaxHeight;
}

// A diagonal side may be used only beside a straight side whose neighbour has begun to fill.
bool DiagonalAllowed(const Slot& slot, Side side) {
    if (!QbUtils::IsDiagonalSide(side)) return true;
    // Either of the two straight sides that make up the diagonal is enough.
    for (Side flank : {QbUtils::SideVertical(side), QbUtils::SideHorizontal(side)})
        if (const Slot* near = slot.Item(flank); near && near->isFillSweet) return true;
    return false;
}

// Milk runs through a cell that exists, carries no rock candy and is not a rail.
bool TakesMilk(const Slot* slot) {
    // A null slot is refused too, so callers may use the pointer once this returns true.
    return slot && !slot->IsExistRockCandy() && !slot->isRailRoad;
}

// Tells whether a cell still hides a buried figure. Rock candy is asked of the slot itself; a
// block counts only if it is one of the kinds below.
bool CoversFigure(const Slot& slot) {
    if (slot.IsExistRockCandy()) return true;
    const BlockInterface* block = slot.GetBlock();
    if (!block) return false;
    const IBlockType kind = block->blockType;
    // The range test takes in each enumerator between these two, so a kind inserted between them
    // would count as a cover as well.
    return kind == IBlockType::ChocolateJail || kind == IBlockType::GreenSlimeChild ||
           (kind >= IBlockType::SpriteDrink_1_HP1 && kind <= IBlockType::SpriteDrink_6_HP3);
}
}  // namespace

// Depth-first search from one cell that fills milk and frees friends as it goes. It returns true
// only when it reaches the exit with no friend left on the board. isChecked must be cleared before
// a new pass, as GumtrailRoutine does.
bool GameMain::CheckGumtrail(int x, int y) {
    if (!isPlaying) return false;
    // A board without an entry gate (or a search that leaves the grid) reaches nothing.
    if (!OnBoard(x, y)) return false;
    // Marked before the milk test, so a refused cell is not tried again from another side, and the
    // recursion enters a cell at most once through its neighbours.
    isChecked[static_cast<std::size_t>(x * MapData::MaxHeight + y)] = true;
    BoardManager* board = BoardManager::main.get();
    Slot* slot = board ? board->GetSlot(x, y) : nullptr;
    if (!TakesMilk(slot)) return false;
    // roadChanges_ rises for each fill or rescue that took effect; CheckRoadOnce compares it to
    // learn whether the pass did anything.
    if (slot->FillMilk()) ++roadChanges_;
    // The cast of a null block gives null, so a cell without a block falls through both tests.
    if (auto* rescued = dynamic_cast<RescueFriend*>(slot->GetBlock())) {
        if (rescued->Rescue()) ++roadChanges_;
    } else if (auto* piece = dynamic_cast<ConnectionObj*>(slot->GetBlock())) {
        if (piece->Rescue()) ++roadChanges_;
    }
    for (Side side : QbUtils::allSides) {
        const int nx = x + QbUtils::SideOffsetX(side), ny = y + QbUtils::SideOffsetY(side);
        if (!slot->Item(side) || !OnBoard(nx, ny) || !board->GetSlot(nx, ny)) continue;
        if (isChecked[static_cast<std::size_t>(nx * MapData::MaxHeight + ny)] || !DiagonalAllowed(*slot, side))
            continue;
        // A true result ends the search at once and leaves the remaining sides unvisited.
        if (slot->IsEnableContinuousDiagonalFill() && CheckGumtrail(nx, ny)) return true;
    }
    // Tested after the neighbours, so cells reachable from the exit are handled first. Reaching it
    // with one friend left still sets isConnectedOnlyGumtrail, but returns false.
    if (!board->boardData || !board->boardData->IsExitPosition(x, y)) return false;
    isConnectedOnlyGumtrail = true;
    return board->remainRescueFriendInBoard == 0;
}

// Resumes from filled cells that the search from the gate did not reach, so milk already beyond a
// gap can still run on.
bool GameMain::RemainCheckGumtrail() {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    for (int i = 0; i < MapData::MaxWidth * MapData::MaxHeight; ++i) {
        if (isChecked[static_cast<std::size_t>(i)]) continue;
        // Undoes the index x * MaxHeight + y. If MaxHeight were 9, i = 20 would give x = 2 and y =
        // 2.
        const int x = i / MapData::MaxHeight, y = i % MapData::MaxHeight;
        const Slot* slot = board->GetSlot(x, y);
        if (slot && slot->IsFilledSweet && CheckGumtrail(x, y)) return true;
    }
    return false;
}

// First lets milk pass from filled cells into their neighbours, then checks whether any is still
// due. True means the spreading has settled. Without a board it is also true, so a caller polling
// it does not wait forever.
bool GameMain::CheckRemainSlotHaveToFillMilk() {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return true;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            Slot* slot = board->GetSlot(x, y);
            if (!TakesMilk(slot)) continue;
            for (Side side : QbUtils::allSides) {
                const Slot* near = slot->Item(side);
                if (!near || !DiagonalAllowed(*slot, side)) continue;
                if (near->IsFilledSweet && !slot->IsFilledSweet) {
                    if (slot->FillMilk()) ++roadChanges_;
                    // One filled neighbour is enough, whether or not the fill took effect.
                    break;
                }
            }
        }
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            const Slot* slot = board->GetSlot(x, y);
            if (!TakesMilk(slot) || slot->IsFilledSweet) continue;
            // Only straight neighbours hold up the result; an empty cell touching milk just by a
            // corner does not.
            for (Side side : QbUtils::straightSides)
                if (const Slot* near = slot->Item(side); near && near->IsFilledSweet) return false;
        }
    return true;
}

// Takes a snapshot of what the road checks depend on, for comparing one frame with another.
// Without board data the gate fields keep their initial values.
GameMain::RoadReads GameMain::ReadRoad() const {
    const BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    RoadReads reads;
    reads.cells = Slot::RoadVersion();
    reads.board = board;
    reads.model = model;
    if (model) {
        reads.gateEnterX = model->gateEnterX;
        reads.gateEnterY = model->gateEnterY;
        reads.gateExitX = model->gateExitX;
        reads.gateExitY = model->gateExitY;
    }
    reads.friendsLeft = board ? board->remainRescueFriendInBoard : 0;
    reads.playing = isPlaying;
    reads.connected = isConnectedGumtrail;
    reads.reachedExit = isConnectedOnlyGumtrail;
    return reads;
}

void GameMain::CheckRoadOnce() {
    const RoadReads reads = ReadRoad();
    // The last pass changed nothing and its inputs are the same, so another would change nothing
    // either.
    if (stillRoad_ && *stillRoad_ == reads) return;
    const int changes = roadChanges_;
    if (!isConnectedGumtrail) {
        const BoardManager* board = BoardManager::main.get();
        const MapBoardData* model = board ? board->boardData : nullptr;
        // The gate is tried first; the search from other filled cells runs only if that fails, and
        // shares its isChecked marks.
        if ((model && CheckGumtrail(model->gateEnterX, model->gateEnterY)) || RemainCheckGumtrail())
            isConnectedGumtrail = true;
    }
    CheckRemainSlotHaveToFillMilk();
    // The pass counts as still only if no fill or rescue happened and the inputs read the same
    // afterwards. Setting isConnectedGumtrail, for example, alters the snapshot, so the next frame
    // runs again.
    if (roadChanges_ == changes && ReadRoad() == reads)
        stillRoad_ = reads;
    else
        stillRoad_.reset();
}

void GameMain::CheckRescueGingerMan(int x, int y) {
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    if (!model || !OnBoard(x, y)) return;
    const RescueGingerManSize size = model->rescueGinerManSize[x][y];
    if (size == RescueGingerManSize::Null) return;
    // Goes from any cell of the figure to its anchor. At (4, 3) with sub position (1, 1) the
    // anchor is (3, 4). The loops then run right and down from it, so a 2 by 2 figure takes in (3,
    // 4), (4, 4), (3, 3) and (4, 3).
    const int ax = x - model->rescueGingerManSubPosX[x][y], ay = y + model->rescueGingerManSubPosY[x][y];
    const int w = QbUtils::GetRescueGingerManSizeWidth(size), h = QbUtils::GetRescueGingerManSizeHeight(size);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            if (const Slot* slot = board->GetSlotFromSlotPosition(ax + j, ay - i); slot && CoversFigure(*slot)) return;
    const Slot* anchor = board->GetSlotFromSlotPosition(ax, ay);
    if (!anchor) return;
    // Figures are stored under their anchor's position, so an anchor at (3, 4) is looked up as
    // "3x4".
    const std::string key = engine::Format("{0}x{1}", anchor->x, anchor->y);
    const auto found = board->ObjRescueGingerMan.find(key);
    if (found == board->ObjRescueGingerMan.end()) return;
    const engine::Ref<engine::GameObject> figure = found->second;
    // Removed before the animation starts, so a later check from another cell of the figure finds
    // nothing and it is collected once. The reference is copied first, because erasing invalidates
    // the iterator.
    board->ObjRescueGingerMan.erase(found);
    StartRoutine(AnimateRescueGingerManObject(figure, size));
}

engine::Routine GameMain::AnimateRescueGingerManObject(engine::Ref<engine::GameObject> objBear,
                                                       RescueGingerManSize size) {
    if (!objBear) co_return;
    PrevThrowCollectItem(CollectBlockType::RescueGingerMan);
    const bool wide = QbUtils::GetRescueGingerManSizeWidth(size) > QbUtils::GetRescueGingerManSizeHeight(size);
    if (engine::Animator* animator = objBear->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger(wide ? "Rotation" : "NoRotation");
    const int effectLayer = engine::LayerMask::NameToLayer("GameEffect");
    for (engine::SpriteRenderer* r : objBear->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->gameObject()->SetLayer(effectLayer);
    SoundSFX::Play(SFXIndex::GingerManRemove);
    co_await engine::Seconds{1.0f};
    // The figure may have been destroyed during the second's wait, so the reference is tested
    // again.
    if (objBear) ThrowCollectItem(objBear.get(), CollectBlockType::RescueGingerMan, 0.1f, nullptr);
}
