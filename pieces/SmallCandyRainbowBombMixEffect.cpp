/*
 * Gives the rolling candy a rainbow trail and readies the rainbow it releases. The trail is
 * instantiated from a template and so is destroyed, not given back to a pool. DestroyRollingEffect
 * does this before a new trail, at the start of the release and on despawn; it resets the
 * reference, so repeated calls do no harm. CreateMix is inherited, so the roll starts without a
 * make effect.
 */
#include "pieces/SmallCandyRainbowBombMixEffect.h"

#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "pieces/RainbowChipMixEffect.h"

void SmallCandyRainbowBombMixEffect::AfterRollingObjectCreate() {
    DestroyRollingEffect();
    engine::GameObject* roller = objRollingCandy.get();
    if (!roller || PrefabRollingEffect.empty()) return;
    engine::GameObject* trail = engine::TemplateRegistry::Instantiate(PrefabRollingEffect, roller->transform());
    if (trail) trail->transform()->SetLocalPosition(engine::Vector3::zero());
    objRollingEffect = trail;
}

engine::GameObject* SmallCandyRainbowBombMixEffect::GetAfterChipEffect() {
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect);
    auto* rainbow = go ? go->GetComponent<RainbowChipMixEffect>() : nullptr;
    if (!rainbow) return go;
    if (engine::Transform* parent = transform()->parent()) go->transform()->SetParent(parent);
    // Only a starting place: AfterEffect then moves the rainbow to where the roller stopped.
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    rainbow->isCandyMix = true;
    // Aimed as this candy was, never at what a pooled rainbow kept from its last use.
    rainbow->targetId = targetId;
    return go;
}

engine::Routine SmallCandyRainbowBombMixEffect::AfterEffect() {
    // The trail leaves with the roller.
    DestroyRollingEffect();
    co_await SmallCandyAfterMixEffect::AfterEffect();
}

void SmallCandyRainbowBombMixEffect::OnDespawned(engine::SpawnPool* pool) {
    SmallCandyAfterMixEffect::OnDespawned(pool);
    // A roll taken back early may not have reached AfterEffect, so the trail is removed here too.
    DestroyRollingEffect();
}

void SmallCandyRainbowBombMixEffect::DestroyRollingEffect() {
    if (engine::GameObject* trail = objRollingEffect.get()) engine::Object::Destroy(trail);
    objRollingEffect.reset();
}
