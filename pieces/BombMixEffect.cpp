/*
 * Looks up the effect for two combined pieces, puts it in the destination holder and takes it
 * through to its return to the pool. Mix spawns the effect, pauses the cells, hands over the ids
 * and only then starts the effect's own work. Subclasses crush cells through CrushCell or
 * CrushStep and call Finish, which releases the lock that DestroyChipFunction waits on. The two
 * lockGravitySlot references record which pauses are still this effect's to end. Initialize must
 * run before any lookup, as an empty table matches no pair.
 */
#include "pieces/BombMixEffect.h"

#include <algorithm>
#include <array>

#include "board/BoardManager.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "pieces/LargeCandyMixEffect.h"
#include "pieces/SmallCandyMixEffect.h"

void BombMixEffect::Initialize() {
    if (isInit) return;
    isInit = true;
    using C = ChipType;
    using K = SpawnStringBlockType;
    // Each mixed pair is listed in one order only: BombPair's equality ignores order and its hash
    // is a sum, so (VBomb, HBomb) finds the (HBomb, VBomb) entry.
    data = {
        {{C::SimpleBomb, C::SimpleBomb}, K::SimpleSimpleMixEffect},
        {{C::VBomb, C::VBomb}, K::HVBombMixEffect},
        {{C::HBomb, C::HBomb}, K::HVBombMixEffect},
        {{C::HBomb, C::VBomb}, K::HVBombMixEffect},
        {{C::VBomb, C::SimpleBomb}, K::SimpleVBombMixEffect},
        {{C::HBomb, C::SimpleBomb}, K::SimpleHBombMixEffect},
        {{C::RainbowBomb, C::SimpleChip}, K::RainbowChipMixEffect},
        {{C::RainbowBomb, C::RainbowBomb}, K::RainbowRainbowMixEffect},
        {{C::RainbowBomb, C::SimpleBomb}, K::RainbowSimpleMixEffect},
        {{C::RainbowBomb, C::HBomb}, K::RainbowHBombMixEffect},
        {{C::RainbowBomb, C::VBomb}, K::RainbowVBombMixEffect},
        {{C::CandyChip, C::CandyChip}, K::LargeCandyMixEffect},
        {{C::CandyChip, C::HBomb}, K::SmallCandyHVBombMixEffect},
        {{C::CandyChip, C::VBomb}, K::SmallCandyHVBombMixEffect},
        {{C::CandyChip, C::SimpleBomb}, K::SmallCandySimpleBombMixEffect},
        {{C::CandyChip, C::RainbowBomb}, K::SmallCandyRainbowBombMixEffect},
    };
}

bool BombMixEffect::ContainsPair(const BombPair& pair) {
    return data.count(pair) > 0;
}

void BombMixEffect::Mix(ChipType a, ChipType b, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
    Mix(BombPair(a, b), slot, slotFrom, targetId, subId, swapDirection);
}

void BombMixEffect::Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
    const auto entry = data.find(pair);
    // A pair that does not combine, or a missing destination, leaves everything untouched.
    if (entry == data.end() || !slot) return;
    Slot* cell = slot->slot.get();
    Slot* cellFrom = slotFrom ? slotFrom->slot.get() : nullptr;

    // On a jelly level, paint on either cell spreads to both. This needs both cells and happens
    // even if no effect can be spawned afterwards.
    if (const MapData* level = MapData::main.get(); level && level->target == GoalTarget::Jelly && cell && cellFrom)
        if (cell->IsPaintedJelly || cellFrom->IsPaintedJelly) {
            cell->PaintJelly(true);
            cellFrom->PaintJelly(true);
        }

    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(entry->second);
    auto* effect = go ? go->GetComponent<BombMixEffect>() : nullptr;
    // Without an effect nothing would ever resume the cells, so none is paused.
    if (!effect) return;
    // Recorded together with the pauses below, so that ResumeLockedCells can find the cells to
    // release.
    effect->lockGravitySlot = cell;
    effect->lockGravitySlotFrom = cellFrom;
    if (cell) cell->PauseGravity(0);
    if (cellFrom) cellFrom->PauseGravity(0);

    slot->SetChip(effect);
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    // CrushCell passes id as the crush colour, so it has to be set before StartMixEffect, which
    // may begin crushing.
    effect->id = targetId;
    MatchRunGrid::PiecesChanged();
    effect->targetId = targetId;
    effect->subId = subId;
    effect->StartMixEffect();

    // Matches the two kinds in either order.
    if (pair == BombPair(ChipType::SimpleBomb, ChipType::CandyChip))
        SoundSFX::PlayCapDelay(effect, 0.2f, SFXIndex::Fusion);
    else
        SoundSFX::PlayCap(SFXIndex::Fusion);

    // The large candy keeps both cells paused until its end routine; it is placed at the holder
    // before it starts rolling.
    if (auto* large = dynamic_cast<LargeCandyMixEffect*>(effect)) {
        large->transform()->SetPosition(slot->transform()->position());
        large->Rolling(swapDirection, cell, cellFrom);
    } else if (auto* small = dynamic_cast<SmallCandyMixEffect*>(effect)) {
        // The small candy holds neither cell: both pauses end here, before its mix is created.
        small->ResumeLockedCells();
        small->transform()->SetPosition(slot->transform()->position());
        small->CreateMix(swapDirection);
    } else if (cellFrom) {
        // The source cell's pause now ends by itself; a pause some other effect puts on it later is
        // that effect's to end.
        cellFrom->PauseGravity(0.24f);
        // Forgotten so that the end routine resumes only the destination cell.
        effect->lockGravitySlotFrom.reset();
    }
}

// A pooled effect still carries the state of its last use; a stale lock or cell reference would
// let it end too early or resume a cell it never paused.
void BombMixEffect::OnSpawned(engine::SpawnPool* pool) {
    Chip::OnSpawned(pool);
    destroingLock = true;
    lockGravitySlot.reset();
    lockGravitySlotFrom.reset();
}

// The cells are resumed before the effect leaves its holder. Candy mixes skip ParentRemove but go
// back to the pool like the others.
engine::Routine BombMixEffect::DestroyChipFunction() {
    while (destroingLock) co_await engine::NextFrame{};
    ResumeLockedCells();
    if (!isCandyMix) ParentRemove();
    DespawnToBlocks();
}

// Clearing the references makes a second call harmless, as happens when the small candy reaches
// the end routine.
void BombMixEffect::ResumeLockedCells() {
    if (Slot* cell = lockGravitySlot.get()) cell->ResumeGravity();
    if (Slot* cell = lockGravitySlotFrom.get()) cell->ResumeGravity();
    lockGravitySlot.reset();
    lockGravitySlotFrom.reset();
}

engine::Routine BombMixEffect::WaitForHolder() {
    while (!parentSlot) co_await engine::NextFrame{};
    transform()->SetPosition(parentSlot->transform()->position());
}

void BombMixEffect::CrushCell(int x, int y, Side crushDir, bool doPaintJelly) {
    BoardManager* board = BoardManager::main.get();
    if (board && board->IsInvalidCoordi(x, y))
        board->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, crushDir, doPaintJelly, subId);
}

// From (4, 4) with step (1, 0), i = 2 crushes (6, 4) and then (2, 4). At i = 0 both sides are the
// same cell, so it is crushed once only.
void BombMixEffect::CrushStep(int x, int y, int dx, int dy, int i, Side first, Side second, bool doPaintJelly) {
    CrushCell(x + dx * i, y + dy * i, first, doPaintJelly);
    if (i != 0) CrushCell(x - dx * i, y - dy * i, second, doPaintJelly);
}

void BombMixEffect::Finish() {
    destroingLock = false;
    StartRoutine(DestroyChipFunction());
}

// A snapshot of raw pointers, empty without a board or slot group. A holder without a cell does
// not exclude its piece.
std::vector<Chip*> BombMixEffect::BoardPieces() {
    std::vector<Chip*> pieces;
    const BoardManager* board = BoardManager::main.get();
    const engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) return pieces;
    for (Chip* chip : group->GetComponentsInChildren<Chip>()) {
        const SlotForChip* holder = chip->parentSlot.get();
        if (!holder || chip->destroing || chip->IsCombinationEffect()) continue;
        if (const Slot* cell = holder->slot.get(); cell && !cell->canBeCrush) continue;
        pieces.push_back(chip);
    }
    return pieces;
}

// Ids outside 0 to 5 are not counted: for 2, 2, 4, 4 and 7 the counts of 2 and 4 tie and the
// result is 2.
int BombMixEffect::MostCommonColour(const std::vector<Chip*>& pieces) {
    std::array<int, 6> counts{};
    for (const Chip* chip : pieces)
        if (chip->id >= 0 && chip->id < 6) ++counts[static_cast<std::size_t>(chip->id)];
    // The first of the largest counts: the lowest colour on ties.
    const auto best = std::max_element(counts.begin(), counts.end());
    // With all counts at zero max_element still points at colour 0, hence the test for a real
    // count.
    return *best > 0 ? static_cast<int>(best - counts.begin()) : -1;
}

// The IsSpawned test keeps an object that is already back from being despawned twice.
void BombMixEffect::GiveBackTo(engine::SpawnPool* pool, engine::GameObject* object) {
    if (pool && object && pool->IsSpawned(object->transform())) pool->Despawn(object->transform());
}

void BombMixEffect::StopLoop(engine::SoundHandle& handle) {
    if (handle) engine::SoundManager::Stop(handle);
    // Emptied so that a later call does not stop the same handle again.
    handle = {};
}
