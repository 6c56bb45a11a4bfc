/*
 * Spawns short-lived objects from two pools, places them and books their return. The helpers keep
 * no state, so a caller that asks for no timed return must hold the object and hand it back
 * itself. Return and ReturnAfter look only in the effect pool, so they do not take back what
 * Playing spawned.
 */
#include "pieces/ObstacleEffect.h"

#include <algorithm>

#include "board/SpawnStringEffect.h"
#include "board/SpawnStringGamePlaying.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/QbUtils.h"

namespace {
// A time of 0 or less books nothing, which is how looping effects stay out until their owner
// returns them.
void DespawnLater(engine::SpawnPool* pool, engine::GameObject* obj, float seconds) {
    if (pool && obj && seconds > 0) pool->Despawn(obj->transform(), seconds);
}
}  // namespace

engine::GameObject* ObstacleEffect::Effect(SpawnStringEffectType kind, engine::Vector3 at, float despawnAfter) {
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(kind);
    if (!effect) return nullptr;
    effect->transform()->SetPosition(at);
    DespawnLater(GamePools::PoolGameEffect(), effect, despawnAfter);
    return effect;
}

engine::GameObject* ObstacleEffect::EffectOn(SpawnStringEffectType kind, engine::GameObject* parent, engine::Vector3 at,
                                             float despawnAfter) {
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(kind);
    if (!effect) return nullptr;
    engine::Transform* t = effect->transform();
    if (parent) t->SetParent(parent->transform());
    // Scale and rotation are reset because a pooled object may still carry those of its last use.
    // The world position comes last, so the parent's own transform does not shift it.
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotationZ(0);
    t->SetPosition(at);
    DespawnLater(GamePools::PoolGameEffect(), effect, despawnAfter);
    return effect;
}

engine::GameObject* ObstacleEffect::Playing(SpawnStringGamePlayingType kind, engine::Vector3 at, engine::Vector3 scale,
                                            float despawnAfter) {
    engine::GameObject* obj = SpawnStringGamePlaying::GetSpawnObject(kind);
    if (!obj) return nullptr;
    obj->transform()->SetPosition(at);
    obj->transform()->SetLocalScale(scale);
    DespawnLater(GamePools::PoolGamePlaying(), obj, despawnAfter);
    return obj;
}

void ObstacleEffect::Return(engine::GameObject* effect) {
    engine::SpawnPool* pool = GamePools::PoolGameEffect();
    if (pool && effect && pool->IsSpawned(effect->transform())) pool->Despawn(effect->transform());
}

// Whether the effect is out is checked when this is called, not when the time ends.
void ObstacleEffect::ReturnAfter(engine::GameObject* effect, float seconds) {
    engine::SpawnPool* pool = GamePools::PoolGameEffect();
    if (pool && effect && pool->IsSpawned(effect->transform())) pool->Despawn(effect->transform(), seconds);
}

engine::Routine ObstacleEffect::FlyArc(engine::Ref<engine::Transform> item, engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 start = from + engine::Vector3(0, 30, -1);
    // The curve is pulled towards this point without reaching it: from (0, 0) to (200, 0) the
    // control is (100, 300), and at t = 0.5 the item is at a height of 157.5.
    const engine::Vector3 control((from.x + to.x) / 2, std::max(from.y, to.y) + 300, 0);
    for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
        if (engine::Transform* moved = item.get()) moved->SetPosition(QbUtils::Bezier(t, start, control, to));
        co_await engine::NextFrame{};
    }
    // The loop ends on the first t of 1 or more without drawing it, so the item is put exactly on
    // the target here.
    if (engine::Transform* moved = item.get()) moved->SetPosition(to);
}
