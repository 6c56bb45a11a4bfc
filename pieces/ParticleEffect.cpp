/*
 * Sets the drawing layer of its own particle system at start and can destroy the object after one
 * play.
 */
#include "pieces/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleEffect::Start() {
    ps = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = ps.get();
    if (!system) return;
    system->SetSortingLayerName(sortingLayer);
    system->SetSortingOrder(sortingOrder);
    if (killAfterLifetime) StartRoutine(Kill());
}

engine::Routine ParticleEffect::Kill() {
    const engine::ParticleSystem* system = ps.get();
    // The last particle may be born as emission ends: 2 s of duration and a longest lifetime of 1
    // s give 3 s.
    co_await engine::Seconds{system ? system->duration() + system->startLifetime().max : 0.0f};
    engine::Object::Destroy(gameObject());
}
