// The board owner's slot moves: one slot with its model entries to another cell, the pulse of a
// group before it moves, the rebuild of every link once a step's moves are done, and the check
// that keeps moving and rotating parts apart.
#include <algorithm>
#include <array>
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/tween/TransformTweens.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"

namespace {
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}

// Marks the cells of a rectangle (columns left.., rows top downward); false when one is marked
// already or lies off the board.
bool ClaimCells(BoardManager::BoolGrid9& taken, int left, int top, int width, int height) {
    for (int x = left; x < left + width; ++x)
        for (int y = top; y > top - height; --y)
            if (x < 0 || x >= MapData::MaxWidth || y < 0 || y >= MapData::MaxHeight ||
                taken[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])
                return false;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y > top - height; --y) taken[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    return true;
}
}  // namespace

float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, engine::Ease easeType) {
    const auto found = slots.find(SlotKey(fromX, fromY));
    Slot* slot = found == slots.end() ? nullptr : found->second.get();
    if (!slot || !boardData) return movingTime;
    SetSlotEntry(SlotKey(targetX, targetY), slot);
    slots[SlotKey(fromX, fromY)] = engine::Ref<Slot>();
    slotGrid_[static_cast<std::size_t>(SlotKey(fromX, fromY))] = nullptr;
    Slot::RoadChanged();

    MapBoardData& m = *boardData;
    m.slots[targetX][targetY] = true;
    m.slots[fromX][fromY] = false;
    m.chips[targetX][targetY] = m.chips[fromX][fromY];
    m.blocks[targetX][targetY] = m.blocks[fromX][fromY];
    m.tunnel[targetX][targetY] = m.tunnel[fromX][fromY];
    m.chips[fromX][fromY] = 0;
    m.blocks[fromX][fromY] = IBlockType::None;
    m.tunnel[fromX][fromY] = 0;
    m.safeObsSlot[targetX][targetY] = m.safeObsSlot[fromX][fromY];

    slot->x = targetX;
    slot->y = targetY;
    const engine::Vector3 target = GetSlotPosition(targetX, targetY);
    const float cells = engine::Vector3::Distance(slot->transform()->position(), target) / slotoffset;
    const float duration = movingTime * std::cbrt(cells);
    engine::TransformTweens::DOMove(slot->transform(), target, duration)->SetEase(easeType);
    return duration;
}

engine::Routine BoardManager::TweenScaleSlot(engine::Ref<engine::GameObject> obj, engine::Ease easeType) {
    if (!obj) co_return;
    auto grow = engine::TransformTweens::DOScale(obj->transform(), 1.2f, 0.24f)->SetEase(easeType);
    while (grow->IsActive()) co_await engine::NextFrame{};
    co_await engine::Seconds{0.5f};
    if (!obj) co_return;
    auto shrink = engine::TransformTweens::DOScale(obj->transform(), 1.0f, 0.24f)->SetEase(easeType);
    while (shrink->IsActive()) co_await engine::NextFrame{};
}

void BoardManager::RefreshNearSlots() {
    // The cells of the grid read once, with an empty border, for the links of every cell.
    constexpr int kRow = MapData::MaxWidth + 2;
    std::array<Slot*, static_cast<std::size_t>(kRow * (MapData::MaxHeight + 2))> grid{};
    const auto at = [&grid](int x, int y) -> Slot*& {
        return grid[static_cast<std::size_t>((x + 1) + (y + 1) * kRow)];
    };
    for (int x = 0; x < width(); ++x)
        for (int y = 0; y < height(); ++y) at(x, y) = GetSlot(x, y);
    // Every cell that a wake of each cell's neighbourhood reaches is a cell of the grid, and each
    // is its own neighbour: so each cell is woken once instead.
    const bool wakes = BoardManager::main.get() != nullptr;
    for (int x = 0; x < width(); ++x)
        for (int y = 0; y < height(); ++y)
            if (Slot* slot = at(x, y)) {
                if (SlotGravity* g = wakes ? slot->slotGravity.get() : nullptr) g->Wake();
                for (Side side : QbUtils::allSides)
                    slot->Link(side, at(x + QbUtils::SideOffsetX(side), y + QbUtils::SideOffsetY(side)));
            }
    RefreshTunnelWall();
    RefreshWall();
    SlotGravity::Reshading();
}

void BoardManager::DropOverlappingParts() {
    if (!boardData) return;
    BoolGrid9 taken{};
    auto& moving = boardData->listMovingSlot;
    for (auto it = moving.begin(); it != moving.end();) {
        // A moving part claims both of its places and the cells between them.
        const int left = std::min(it->startX, it->targetX);
        const int right = std::max(it->startX, it->targetX) + it->width - 1;
        const int top = std::max(it->startY, it->targetY);
        const int bottom = std::min(it->startY, it->targetY) - it->height + 1;
        if (it->width <= 0 || it->height <= 0 || ClaimCells(taken, left, top, right - left + 1, top - bottom + 1)) {
            ++it;
            continue;
        }
        engine::Debug::LogWarning(
            engine::Format("({0},{1}) moving part overlaps another part, left out", it->startX, it->startY));
        it = moving.erase(it);
    }
    auto& rotating = boardData->listRotationSlot;
    for (auto it = rotating.begin(); it != rotating.end();) {
        if (it->size <= 0 || ClaimCells(taken, it->Left(), it->Top(), it->size, it->size)) {
            ++it;
            continue;
        }
        engine::Debug::LogWarning(
            engine::Format("({0},{1}) rotating part overlaps another part, left out", it->centerX, it->centerY));
        it = rotating.erase(it);
    }
}
