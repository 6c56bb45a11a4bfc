/*
 * Takes a friend off its slot once and sends it to its goal. Rescue lets one call through and
 * starts RescueRoutine, which hides the sprites, shows a crush effect and, a second later, throws
 * a separate collect object towards the goal. RemoveFromBoard comes last, after that wait; without
 * a crush effect there is no wait and the block goes at once.
 */
#include "pieces/RescueFriend.h"

#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void RescueFriend::Initialize() {
    StopSlotGravity();
    if (Slot* s = slot.get()) s->RockCandyRemove();
    aniType = IdleAnimationType::GingermanUnderTile;
}

void RescueFriend::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}

bool RescueFriend::Rescue() {
    if (destroying) return false;
    // Set before the routine starts, so a second call during the one-second wait returns false and
    // the friend is not counted twice.
    destroying = true;
    StartRoutine(RescueRoutine());
    return true;
}

engine::Routine RescueFriend::RescueRoutine() {
    if (GameMain* game = GameMain::main.get()) game->PrevThrowCollectItem(CollectBlockType::RescueFriend);
    QbUtils::DisableAllSpriteRenderer(gameObject());
    engine::GameObject* crush = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RescueFriendCrush);
    SoundSFX::Play(SFXIndex::RescueBlockRemove);
    engine::GameObject* collect = nullptr;
    if (crush) {
        const engine::Vector3 at = transform()->position();
        crush->transform()->SetPosition(at);
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(crush->transform(), 1.0f);
        collect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RescueFriendCollect);
        if (collect) collect->transform()->SetPosition(at);
    }
    // A friend always counts: without an object to fly it is counted at once.
    GameMain* game = GameMain::main.get();
    if (!collect && game) game->DecreaseCollect(CollectBlockType::RescueFriend, false);
    if (crush) {
        // Held as a Ref across the wait, because the object can be destroyed in that second; it
        // and the game are both tested again before the throw.
        const engine::Ref<engine::GameObject> flying = collect;
        co_await engine::Seconds{1.0f};
        if ((game = GameMain::main.get()) && flying)
            game->ThrowCollectItem(flying.get(), CollectBlockType::RescueFriend, 0.1f, nullptr);
    }
    RemoveFromBoard();
}
