/*
 * Sets off the board-wide two-rainbow effect from a slot the player picks. UseBooster opens the
 * selection and starts UseCandyPack, which waits in Targeting and passes the tapped slot to Act.
 * Act empties the slot with ClearSlot, lets the mix piece run there, and then restores what was
 * set aside with PutBack. ClearSlot and PutBack form a pair: the reference the first returns must
 * reach the second, or the piece stays off the board.
 */
#include "play/BoosterCandyPack.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "frame/SoundSFX.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "pieces/RainbowRainbowMixEffect.h"
#include "play/GameMain.h"

void BoosterCandyPack::ForceStart() {
    boosterType = BoosterType::CandyPack;
    Booster::ForceStart();
}

void BoosterCandyPack::UseBooster(bool isTutorial) {
    if (BeginSelection(isTutorial, "BOOSTER_GUIDE_CANDYPACK", SFXIndex::GameItemButtonClickCandyBomb))
        StartRoutine(UseCandyPack());
}

void BoosterCandyPack::CancelBooster() {
    EndSelection();
}

engine::Routine BoosterCandyPack::UseCandyPack() {
    co_await Targeting({}, [this](Slot* slot) { return Act(slot); });
}

engine::Ref<Chip> BoosterCandyPack::ClearSlot(Slot* slot, int* colour) {
    if (colour) *colour = 0;
    engine::Ref<Chip> aside;
    if (!slot) return aside;
    if (slot->GetBlock()) {
        // The crush comes before the chip is read, so the piece set aside is the one the slot
        // holds afterwards. Colour stays 0 on this path.
        if (BoardManager* board = BoardManager::main.get()) board->BlockCrush(slot->x, slot->y, false, -1, -1);
        aside = slot->GetChip();
    } else if (Chip* chip = slot->GetChip()) {
        if (chip->chipType == ChipType::BringDown) {
            aside = chip;
        } else {
            // A negative id is reported as 0: id 4 gives 4, id -1 gives 0. It is read before
            // DestroyChip, while the piece is still intact.
            if (colour) *colour = chip->id < 0 ? 0 : chip->id;
            chip->DestroyChip(-1, Side::Null, false);
        }
    }
    if (aside) slot->SetChip(nullptr);
    return aside;
}

void BoosterCandyPack::PutBack(Slot* slot, const engine::Ref<Chip>& chip) {
    if (!slot || !chip) return;
    // A bomb set off or an effect still in the slot has taken its cell already and gives it up.
    if (Chip* held = slot->GetChip(); held && held != chip.get() && !held->destroing && !held->IsCombinationEffect())
        return;
    slot->SetChip(chip.get());
    chip->transform()->SetLocalPosition(engine::Vector3::zero());
}

engine::Routine BoosterCandyPack::Act(Slot* target) {
    // Act waits for more than two seconds, so the slot is held by reference and tested again
    // before it is used.
    engine::Ref<Slot> slot(target);
    if (GameMain* game = GameMain::main.get()) game->isPlaying = false;
    engine::Ref<engine::GameObject> effect(engine::TemplateRegistry::Instantiate(candyPackEffect));
    HideSelection();
    SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
    if (effect) {
        const engine::Vector3 at = target->transform()->position();
        effect->transform()->SetPosition({at.x, at.y + 107, at.z});
    }
    co_await engine::Seconds{0.16f};
    if (engine::Camera* camera = engine::Camera::main())
        engine::TransformTweens::DOShakePosition(camera->transform(), 0.3f, 3, 10, 90, false, true);
    // With the 0.16 seconds above, the crush starts 2.3 seconds after the effect appears.
    co_await engine::Seconds{2.14f};

    engine::Ref<Chip> aside;
    if (slot) {
        aside = ClearSlot(slot.get(), nullptr);
        engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixEffect);
        engine::Ref<RainbowRainbowMixEffect> mix(go ? go->GetComponent<RainbowRainbowMixEffect>() : nullptr);
        if (mix) {
            slot->SetChip(mix.get());
            mix->transform()->SetLocalPosition(engine::Vector3::zero());
            // The crush routine runs on the mix piece itself, so the wait below also ends if that
            // piece is destroyed.
            const engine::RoutineHandle crush = mix->StartRoutine(mix->BoosterKingCandyEffect());
            while (mix && mix->IsRoutineRunning(crush)) co_await engine::NextFrame{};
            // The effect leaves its slot as it is given back.
            for (int frame = 0; frame < 120 && slot && mix && slot->GetChip() == mix.get(); ++frame)
                co_await engine::NextFrame{};
        }
        // The wait above gives up after 120 frames. PutBack doesn't count a combination effect as
        // a live piece, so the piece set aside returns even if the mix is still there.
        PutBack(slot.get(), aside);
    }

    // Reached even when the slot is gone or no mix was spawned, so the selection is closed on
    // those paths too.
    CompleteUseBooster();
    onSelect = false;
    ReleasePressedChip();
    if (effect) engine::Object::Destroy(effect.get(), 1.0f);
    EndAction();
}
