/*
 * Sets layer and order once at start, so particle systems added under the object later keep their
 * own.
 */
#include "pieces/ParticleEffectIncChildren.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleEffectIncChildren::Start() {
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->SetSortingLayerName(sortingLayer);
        system->SetSortingOrder(sortingOrder);
    }
}
