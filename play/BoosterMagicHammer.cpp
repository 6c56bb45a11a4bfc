/*
 * Crushes one chosen slot and then gives certain obstacles an extra hit of their own.
 * UseMagicHammer limits Targeting to slots that CanHammer accepts, and Act plays the effect,
 * crushes the slot through the board and calls ProcessWorkingBlock. The static isMagicHammerUsing
 * flag is raised before targeting and lowered by cancelling, by an ended selection or by the end
 * of Act.
 */
#include "play/BoosterMagicHammer.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "frame/SoundSFX.h"
#include "pieces/BlockInterface.h"
#include "pieces/CandyFactory.h"
#include "pieces/Chip.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/PastryBag.h"
#include "play/GameMain.h"

void BoosterMagicHammer::ForceStart() {
    boosterType = BoosterType::Hammer;
    Booster::ForceStart();
}

void BoosterMagicHammer::UseBooster(bool isTutorial) {
    if (BeginSelection(isTutorial, "BOOSTER_GUIDE_HAMMER", SFXIndex::GameItemButtonClickHammer))
        StartRoutine(UseMagicHammer());
}

void BoosterMagicHammer::CancelBooster() {
    EndSelection();
    isMagicHammerUsing = false;
}

bool BoosterMagicHammer::CanHammer(const Slot* slot) {
    if (!slot || !slot->canBeCrush) return false;
    // An obstacle's answer is final: the piece under it isn't looked at.
    if (const BlockInterface* block = slot->GetBlock()) return block->EnableBoosterHammer();
    const Chip* chip = slot->GetChip();
    return chip && chip->chipType != ChipType::BringDown && chip->chipType != ChipType::CandyChip;
}

engine::Routine BoosterMagicHammer::UseMagicHammer() {
    isMagicHammerUsing = true;
    co_await Targeting([](Slot* slot) { return CanHammer(slot); }, [this](Slot* slot) { return Act(slot); });
    // While onSelect still holds, the selection is open and the flag has to stay raised.
    if (!onSelect) isMagicHammerUsing = false;
}

void BoosterMagicHammer::ProcessWorkingBlock(Slot* slot) {
    BlockInterface* block = slot ? slot->GetBlock() : nullptr;
    if (!block) return;
    // The range test relies on the six factory values standing in a row in the enum; another kind
    // placed between them would be taken for a factory.
    if (block->blockType >= IBlockType::CandyFactory_1 && block->blockType <= IBlockType::CandyFactory_6) {
        if (auto* factory = dynamic_cast<CandyFactory*>(block)) factory->SpewCandyByBooster(BoosterType::Hammer);
    } else if (block->blockType == IBlockType::GreenSlime) {
        if (auto* slime = dynamic_cast<GreenSlimeParent*>(block)) slime->CrushByBooster(BoosterType::Hammer);
    } else if (block->blockType == IBlockType::PastryBag) {
        if (auto* bag = dynamic_cast<PastryBag*>(block)) bag->CrushByBooster(BoosterType::Hammer);
    }
}

engine::Routine BoosterMagicHammer::Act(Slot* target) {
    engine::Ref<Slot> slot(target);
    // The coordinates are copied before the wait, so the crush can go ahead even if the slot
    // object is gone by then.
    const int x = target->x, y = target->y;
    if (GameMain* game = GameMain::main.get()) game->isPlaying = false;
    engine::Ref<engine::GameObject> effect(engine::TemplateRegistry::Instantiate(hammerEffect));
    if (effect) {
        const engine::Vector3 at = target->transform()->position();
        effect->transform()->SetPosition({at.x, at.y, 0});
    }
    co_await engine::Seconds{0.5f};
    if (BoardManager* board = BoardManager::main.get())
        board->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
    SoundSFX::Play(SFXIndex::GameItemUseHammer);
    // A cascade may have emptied the slot; the obstacle answers only while it stands.
    if (slot) ProcessWorkingBlock(slot.get());
    HideSelection();
    ReleasePressedChip();
    CompleteUseBooster();
    onSelect = false;
    if (effect) engine::Object::Destroy(effect.get(), 0.8f);
    EndAction();
    // Lowered last, because obstacles read the flag while SlotCrush and ProcessWorkingBlock run.
    isMagicHammerUsing = false;
}
