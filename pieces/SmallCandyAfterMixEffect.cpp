/*
 * Ends a candy roll by releasing a second effect. The base Stop calls RemoveEffect and then
 * EndRolling; here the first only starts AfterEffect and the second is empty, so the trampled
 * cells stay paused until AfterEffect calls the base EndRolling itself.
 */
#include "pieces/SmallCandyAfterMixEffect.h"

#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "pieces/HVBombMixEffect.h"
#include "pieces/RainbowChipMixEffect.h"

void SmallCandyAfterMixEffect::OnSpawned(engine::SpawnPool* pool) {
    SmallCandyMixEffect::OnSpawned(pool);
    destroingLock = true;
    isAfterEffect = true;
}

void SmallCandyAfterMixEffect::RemoveEffect() {
    StartRoutine(AfterEffect());
}

void SmallCandyAfterMixEffect::CarryOnRoller(engine::GameObject* effect) {
    engine::GameObject* roller = objRollingCandy.get();
    objMixAddEffect = effect;
    if (!effect || !roller) return;
    effect->transform()->SetParent(roller->transform());
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
}

engine::Routine SmallCandyAfterMixEffect::AfterEffect() {
    // Read before the base RemoveEffect, which gives the roller back and would leave only this
    // effect's own position.
    const engine::Vector3 at = RollerPosition();
    SmallCandyMixEffect::RemoveEffect();
    Slot* last = lastPositionSlot.get();
    SlotForChip* holder = last ? last->slotForChip.get() : nullptr;
    engine::GameObject* go = holder ? GetAfterChipEffect() : nullptr;
    engine::Ref<Chip> released = go ? go->GetComponent<Chip>() : nullptr;
    if (Chip* chip = released.get()) {
        // The released effect works from the cell but does not stand in its holder.
        chip->transform()->SetPosition(at);
        chip->parentSlot = holder;
        if (auto* rainbow = dynamic_cast<RainbowChipMixEffect*>(chip)) {
            rainbow->StartMixEffect();
            // Watched through a Ref, so the wait ends when the rainbow is destroyed, deactivated
            // or clears destroingLock.
            engine::Ref<RainbowChipMixEffect> watched = rainbow;
            while (watched && watched->gameObject()->activeSelf() && watched->destroingLock)
                co_await engine::NextFrame{};
        } else if (auto* lines = dynamic_cast<HVBombMixEffect*>(chip)) {
            // Not awaited, so the base EndRolling follows at once.
            lines->StartMixEffect();
        } else {
            co_await chip->DestroyChipFunction();
        }
    }
    isAfterEffect = false;
    SmallCandyMixEffect::EndRolling();
}
