#include "board/SlotGravity.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

namespace {
constexpr float kRestEpsilon = 1e-10f;

bool CanTake(const Slot* target) {
    return target && target->gravity && !target->isPausingGravity && !target->GetChip();
}
}  // namespace

void SlotGravity::Awake() {
    slot = GetComponent<Slot>();
    slotForChip = GetComponent<SlotForChip>();
}

void SlotGravity::Start() {
    Shading();
}

bool SlotGravity::GravityReaction() {
    bool moved = false;
    for (;;) {
        if (!GameMain::CanIGravity()) return moved;
        SlotForChip* holder = slotForChip.get();
        Slot* cell = slot.get();
        if (!holder || !cell) return moved;
        chip = holder->GetChip();
        Chip* piece = chip.get();
        if (!piece || !piece->canMove) return moved;
        if ((cell->transform()->position() - piece->transform()->position()).sqrMagnitude() >= kRestEpsilon)
            return moved;
        if (Slot* down = cell->GetNearSlotDropDown(); CanTake(down)) {
            down->SetChip(piece);
            moved = true;
            continue;
        }
        if (cell->DropLock()) return moved;
        if (engine::Random::value() > 0.5f) {
            SlideLeft();
            SlideRight();
        } else {
            SlideRight();
            SlideLeft();
        }
        return moved;
    }
}

void SlotGravity::SlideTo(Slot* target) {
    Chip* piece = chip.get();
    if (!piece || !CanTake(target) || !target->GetShadow() || target->GetChipShadow()) return;
    target->SetChip(piece);
}

void SlotGravity::SlideLeft() {
    if (const Slot* cell = slot.get()) SlideTo(cell->GetNearSlotDropDownLeft());
}

void SlotGravity::SlideRight() {
    if (const Slot* cell = slot.get()) SlideTo(cell->GetNearSlotDropDownRight());
}

void SlotGravity::Shading() {
    BoardManager* board = BoardManager::main.get();
    shadow = false;
    if (!board) return;
    for (int x = 0; x < MapData::MaxWidth; ++x) {
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            const auto found = board->slots.find(y + x * MapData::MaxWidth);
            const Slot* cell = found == board->slots.end() ? nullptr : found->second.get();
            if (cell && !cell->GetBlock() && cell->teleportTarget) break;
            if (!cell || !cell->gravity || !cell->GetNearSlotDropUp() || cell->isPausingGravity) {
                shadow = true;
                return;
            }
        }
    }
}

void SlotGravity::Reshading() {
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) return;
    for (SlotGravity* g : group->GetComponentsInChildren<SlotGravity>(true)) g->Shading();
}
