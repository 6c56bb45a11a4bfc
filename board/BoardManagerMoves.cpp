// The board owner's slot moves: one slot with its model entries to another cell, the pulse of a
// group before it moves, and the rebuild of every link once a step's moves are done.
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "frame/QbUtils.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace {
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}
}  // namespace

float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, engine::Ease easeType) {
    const auto found = slots.find(SlotKey(fromX, fromY));
    Slot* slot = found == slots.end() ? nullptr : found->second.get();
    if (!slot || !boardData) return movingTime;
    slots[SlotKey(targetX, targetY)] = slot;
    slots[SlotKey(fromX, fromY)] = engine::Ref<Slot>();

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
    for (int x = 0; x < width(); ++x)
        for (int y = 0; y < height(); ++y)
            if (Slot* slot = GetSlot(x, y))
                for (Side side : QbUtils::allSides) slot->nearSlot[side] = GetNearSlot(x, y, side);
    RefreshTunnelWall();
    RefreshWall();
    SlotGravity::Reshading();
}
