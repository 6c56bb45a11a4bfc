/*
 * Replaces the tapped piece with a line bomb and sets it off at once. UseBooster opens the
 * selection, Targeting hands the slot to Act, and the flag given at construction picks the guide
 * text and the bomb's direction. Clearing and restoring the slot is left to the candy pack's
 * static helpers.
 */
#include "play/BoosterLineBomb.h"

#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/SoundSFX.h"
#include "pieces/Chip.h"
#include "play/BoosterCandyPack.h"
#include "play/GameMain.h"

void BoosterLineBomb::UseBooster(bool isTutorial) {
    if (BeginSelection(isTutorial, horizontal_ ? "BOOSTER_GUIDE_HBOMB" : "BOOSTER_GUIDE_VBOMB",
                       SFXIndex::GameItemButtonClickCandyBomb))
        StartRoutine(UseCandyPack());
}

void BoosterLineBomb::CancelBooster() {
    EndSelection();
}

int BoosterLineBomb::BombColour(const Slot* slot) {
    if (!slot || slot->GetBlock()) return 0;
    const Chip* chip = slot->GetChip();
    return chip && chip->id >= 0 ? chip->id : 0;
}

engine::Routine BoosterLineBomb::UseCandyPack() {
    co_await Targeting({}, [this](Slot* slot) { return Act(slot); });
}

engine::Routine BoosterLineBomb::Act(Slot* slot) {
    if (GameMain* game = GameMain::main.get()) game->isPlaying = false;
    HideSelection();
    SoundSFX::Play(SFXIndex::GameItemUseHammer);
    int colour = BombColour(slot);
    // ClearSlot writes colour afresh, so its answer is the one used: a bring-down piece gives 0
    // whatever its id.
    engine::Ref<Chip> aside = BoosterCandyPack::ClearSlot(slot, &colour);
    colour = colour < 0 ? 0 : colour;
    engine::GameObject* go = horizontal_ ? SpawnStringBlock::GetSpawnBlockObjectHBomb(colour)
                                         : SpawnStringBlock::GetSpawnBlockObjectVBomb(colour);
    if (Chip* bomb = go ? go->GetComponent<Chip>() : nullptr) {
        // The bomb has to sit in the slot before DestroyChip, so that it goes off from there.
        slot->SetChip(bomb);
        bomb->transform()->SetLocalPosition(engine::Vector3::zero());
        bomb->DestroyChip(-1, Side::Null, true);
    }
    BoosterCandyPack::PutBack(slot, aside);
    CompleteUseBooster();
    onSelect = false;
    EndAction();
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}
