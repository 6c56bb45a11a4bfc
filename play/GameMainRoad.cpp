// The play controller's checks of what covers the cells: the road search that runs the milk from
// the entry gate toward the exit gate and frees friends on the way, the milk spreading, and the
// release of buried figures once nothing covers them.
#include <cstdint>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/QbUtils.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BlockInterface.h"
#include "pieces/ConnectionObj.h"
#include "pieces/RescueFriend.h"
#include "play/GameMain.h"

namespace {
bool OnBoard(int x, int y) {
    return x >= 0 && x < MapData::MaxWidth && y >= 0 && y < MapData::MaxHeight;
}

// A diagonal side may be used only beside a straight side whose neighbour has begun to fill.
bool DiagonalAllowed(const Slot& slot, Side side) {
    if (!QbUtils::IsDiagonalSide(side)) return true;
    for (Side flank : {QbUtils::SideVertical(side), QbUtils::SideHorizontal(side)})
        if (const Slot* near = slot.Item(flank); near && near->isFillSweet) return true;
    return false;
}

// Milk runs through a cell that exists, carries no rock candy and is not a rail.
bool TakesMilk(const Slot* slot) {
    return slot && !slot->IsExistRockCandy() && !slot->isRailRoad;
}

bool CoversFigure(const Slot& slot) {
    if (slot.IsExistRockCandy()) return true;
    const BlockInterface* block = slot.GetBlock();
    if (!block) return false;
    const IBlockType kind = block->blockType;
    return kind == IBlockType::ChocolateJail || kind == IBlockType::GreenSlimeChild ||
           (kind >= IBlockType::SpriteDrink_1_HP1 && kind <= IBlockType::SpriteDrink_6_HP3);
}
}  // namespace

bool GameMain::CheckGumtrail(int x, int y) {
    if (!isPlaying) return false;
    // A board without an entry gate (or a search that leaves the grid) reaches nothing.
    if (!OnBoard(x, y)) return false;
    isChecked[static_cast<std::size_t>(x * MapData::MaxHeight + y)] = true;
    BoardManager* board = BoardManager::main.get();
    Slot* slot = board ? board->GetSlot(x, y) : nullptr;
    if (!TakesMilk(slot)) return false;
    if (slot->FillMilk()) ++roadChanges_;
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
        if (slot->IsEnableContinuousDiagonalFill() && CheckGumtrail(nx, ny)) return true;
    }
    if (!board->boardData || !board->boardData->IsExitPosition(x, y)) return false;
    isConnectedOnlyGumtrail = true;
    return board->remainRescueFriendInBoard == 0;
}

bool GameMain::RemainCheckGumtrail() {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    for (int i = 0; i < MapData::MaxWidth * MapData::MaxHeight; ++i) {
        if (isChecked[static_cast<std::size_t>(i)]) continue;
        const int x = i / MapData::MaxHeight, y = i % MapData::MaxHeight;
        const Slot* slot = board->GetSlot(x, y);
        if (slot && slot->IsFilledSweet && CheckGumtrail(x, y)) return true;
    }
    return false;
}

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
                    break;
                }
            }
        }
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            const Slot* slot = board->GetSlot(x, y);
            if (!TakesMilk(slot) || slot->IsFilledSweet) continue;
            for (Side side : QbUtils::straightSides)
                if (const Slot* near = slot->Item(side); near && near->IsFilledSweet) return false;
        }
    return true;
}

namespace {
// What a road pass reads of a cell, in one word: whether it is there and takes milk, its fill
// state, whether a friend or a connection piece on it is still to be freed, whether it is the
// exit, and for each of its eight links whether it is there and the linked cell's fill state.
std::uint64_t RoadCellReads(const Slot* slot, const MapBoardData* model) {
    if (!slot) return 0;
    std::uint64_t word = 1;
    auto bit = [&word](int at, bool on) {
        if (on) word |= std::uint64_t{1} << at;
    };
    bit(1, TakesMilk(slot));
    bit(2, slot->IsFilledSweet);
    bit(3, slot->isFillSweet);
    bit(4, slot->IsEnableContinuousDiagonalFill());
    if (const BlockInterface* block = slot->GetBlock()) {
        if (dynamic_cast<const RescueFriend*>(block) || dynamic_cast<const ConnectionObj*>(block))
            bit(5, !block->destroying);
    }
    bit(6, model && model->IsExitPosition(slot->x, slot->y));
    int at = 8;
    for (Side side : QbUtils::allSides) {
        const Slot* near = slot->Item(side);
        bit(at, near != nullptr);
        bit(at + 1, near && near->IsFilledSweet);
        bit(at + 2, near && near->isFillSweet);
        at += 3;
    }
    return word;
}
}  // namespace

std::vector<std::uint64_t> GameMain::RoadReads() const {
    const BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    std::vector<std::uint64_t> reads;
    reads.reserve(MapData::MaxWidth * MapData::MaxHeight + 3);
    reads.push_back((isPlaying ? 1u : 0u) | (isConnectedGumtrail ? 2u : 0u) | (isConnectedOnlyGumtrail ? 4u : 0u) |
                    (board ? 8u : 0u) | (model ? 16u : 0u));
    if (model)
        for (int v : {model->gateEnterX, model->gateEnterY})
            reads.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    reads.push_back(static_cast<std::uint64_t>(board ? static_cast<std::uint32_t>(board->remainRescueFriendInBoard) : 0u));
    if (board)
        for (int x = 0; x < MapData::MaxWidth; ++x)
            for (int y = 0; y < MapData::MaxHeight; ++y) reads.push_back(RoadCellReads(board->GetSlot(x, y), model));
    return reads;
}

void GameMain::CheckRoadOnce() {
    std::vector<std::uint64_t> reads = RoadReads();
    if (!stillRoadReads_.empty() && reads == stillRoadReads_) return;
    const int changes = roadChanges_;
    const bool connected = isConnectedGumtrail, reachedExit = isConnectedOnlyGumtrail;
    if (!isConnectedGumtrail) {
        const BoardManager* board = BoardManager::main.get();
        const MapBoardData* model = board ? board->boardData : nullptr;
        if ((model && CheckGumtrail(model->gateEnterX, model->gateEnterY)) || RemainCheckGumtrail())
            isConnectedGumtrail = true;
    }
    CheckRemainSlotHaveToFillMilk();
    const bool changedNothing =
        roadChanges_ == changes && connected == isConnectedGumtrail && reachedExit == isConnectedOnlyGumtrail;
    if (changedNothing)
        stillRoadReads_ = std::move(reads);
    else
        stillRoadReads_.clear();
}

void GameMain::CheckRescueGingerMan(int x, int y) {
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    if (!model || !OnBoard(x, y)) return;
    const RescueGingerManSize size = model->rescueGinerManSize[x][y];
    if (size == RescueGingerManSize::Null) return;
    const int ax = x - model->rescueGingerManSubPosX[x][y], ay = y + model->rescueGingerManSubPosY[x][y];
    const int w = QbUtils::GetRescueGingerManSizeWidth(size), h = QbUtils::GetRescueGingerManSizeHeight(size);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            if (const Slot* slot = board->GetSlotFromSlotPosition(ax + j, ay - i); slot && CoversFigure(*slot)) return;
    const Slot* anchor = board->GetSlotFromSlotPosition(ax, ay);
    if (!anchor) return;
    const std::string key = engine::Format("{0}x{1}", anchor->x, anchor->y);
    const auto found = board->ObjRescueGingerMan.find(key);
    if (found == board->ObjRescueGingerMan.end()) return;
    const engine::Ref<engine::GameObject> figure = found->second;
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
    if (objBear) ThrowCollectItem(objBear.get(), CollectBlockType::RescueGingerMan, 0.1f, nullptr);
}
