/*
 * Runs the plain coloured chip and its chameleon variant. SetPowerupChameleon turns a chip into a
 * chameleon and hangs an idle effect on it, DoDynamic starts its change of colour, and OnDespawned
 * strips the variant so that the pooled chip comes back plain. DestroyChipFunction hides the chip
 * and shows its crush effect, but leaves the cell only after the drop delay.
 */
#include "pieces/SimpleChip.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void SimpleChip::Awake() {
    Chip::Awake();
    chipType = ChipType::SimpleChip;
    subType = SimpleChipSubType::None;
    haveOCCToken = false;
}

void SimpleChip::SetPowerupChameleon() {
    // Set before the effect is fetched, so the chip changes colour even if no idle effect can be
    // had.
    subType = SimpleChipSubType::Chameleon;
    aniType = IdleAnimationType::Chameleon;
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipIdle);
    if (!effect) return;
    // Kept so that PlayIdleAnimation can play it and OnDespawned can give it back to its own pool.
    ObjChameleonIdle = effect;
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    effect->transform()->SetLocalScale({35, 35, 35});
    // With no chameleon loop registered the animation is held still until PlayIdleAnimation plays
    // it.
    if (!AnimationController::Instance()->IsRegistedLoopAnimation(IdleAnimationType::Chameleon))
        if (auto* animation = effect->GetComponent<engine::Animation>()) animation->Stop();
}

void SimpleChip::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    if (engine::GameObject* effect = ObjChameleonIdle.get())
        if (auto* animation = effect->GetComponent<engine::Animation>()) animation->Play();
}

void SimpleChip::DoDynamic() {
    if (subType == SimpleChipSubType::Chameleon) StartRoutine(ChangeColorRoutine());
}

engine::Routine SimpleChip::ChangeColorRoutine() {
    if (GameMain* game = GameMain::main.get()) ++game->chameleonColorChanged;
    if (engine::GameObject* effect =
            SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipAction)) {
        effect->transform()->SetPosition(transform()->position() + engine::Vector3(0, -22, 0));
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect())
            pool->Despawn(effect->transform(), chameleonChangeDelay);
    }
    SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
    // With the default delay of 1 second the colour changes after 0.6, while the action effect
    // still has 0.4 seconds to run and covers the swap.
    co_await engine::Seconds{chameleonChangeDelay - 0.4f};
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->boardData) co_return;
    const int colour = board->boardData->GetRandomChipExceptOneColor(id);
    // The cell is looked up after the wait, since the chip may have moved or lost its cell
    // meanwhile; without a cell no new chameleon is placed.
    if (const Slot* slot = HolderCell()) board->AddPowerup(slot->x, slot->y, Powerup::Chameleon, colour);
}

void SimpleChip::OnDespawned(engine::SpawnPool* pool) {
    subType = SimpleChipSubType::None;
    if (engine::GameObject* effect = ObjChameleonIdle.get()) {
        if (engine::SpawnPool* effects = GamePools::PoolGameEffect()) {
            // Moved out from under the chip first, or the effect would stay a child of the
            // despawned chip and be hidden and reused along with it.
            effect->transform()->SetParent(effects->transform());
            // The check keeps an effect that is already back in the pool from being despawned
            // twice.
            if (effects->IsSpawned(effect->transform())) effects->Despawn(effect->transform());
        }
    }
    ObjChameleonIdle.reset();
    Chip::OnDespawned(pool);
}

engine::Routine SimpleChip::DestroyChipFunction() {
    SetCanMove(false);
    SetIsMatching(true);
    if (increaseMoveCount)
        if (GameMain* game = GameMain::main.get()) game->IncreaseMoveCount(5);
    StopBounceEffect();
    QbUtils::DisableAllSpriteRenderer(gameObject());
    if (engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(id)) {
        effect->transform()->SetPosition(transform()->position());
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), 1.0f);
    }
    // The chip is already invisible but keeps its cell for this time, so the chips above don't
    // drop in before the crush has been seen.
    co_await engine::Seconds{GameMain::BlockDropDelayTime};
    SetCanMove(false);
    ParentRemove();
    SetIsMatching(false);
    DespawnToBlocks();
}
