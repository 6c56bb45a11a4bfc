/*
 * Holds the turning object, the looping sound and the colour filter for the rainbow mixes. Derived
 * routines call the show and start methods early and the hide and end methods when done;
 * OnDespawned covers a routine that never got that far.
 */
#include "pieces/RainbowUseMixEffect.h"

#include "board/SlotForChip.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"

void RainbowUseMixEffect::OnDespawned(engine::SpawnPool* pool) {
    BombMixEffect::OnDespawned(pool);
    StopLoop(loopSound);
    HideRainbowUse();
}

std::vector<engine::Ref<SlotForChip>> RainbowUseMixEffect::HoldersOfColour(const std::vector<Chip*>& pieces,
                                                                           int colour) {
    std::vector<engine::Ref<SlotForChip>> holders;
    // Stops -1 from being matched as a colour against pieces whose id is -1.
    if (colour == -1) return holders;
    for (Chip* chip : pieces)
        if (chip->id == colour) holders.emplace_back(chip->parentSlot.get());
    return holders;
}

void RainbowUseMixEffect::ShowRainbowUse() {
    engine::GameObject* use = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombUse);
    if (use) {
        use->transform()->SetPosition(transform()->position());
        use->transform()->SetLocalScale(baseScale);
    }
    // Replaces the earlier reference, so a second show without a hide between would lose track of
    // the first object.
    rainbowUse_ = use;
}

void RainbowUseMixEffect::HideRainbowUse() {
    DespawnToBlocks(rainbowUse_.get());
    // Cleared so that a later hide, such as the one on despawn, does not hand the same object back
    // twice.
    rainbowUse_.reset();
}

void RainbowUseMixEffect::StartRainbowSound() {
    loopSound = SoundSFX::Play(SFXIndex::RainbowBombLoop, true);
    SoundSFX::Play(SFXIndex::RainbowBombStart);
}

void RainbowUseMixEffect::EndRainbowSound() {
    StopLoop(loopSound);
    SoundSFX::Play(SFXIndex::RainbowBombEnd);
}
