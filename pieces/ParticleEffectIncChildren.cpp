#include "pieces/ParticleEffectIncChildren.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void ParticleEffectIncChildren::Start() {
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->SetSortingLayerName(sortingLayer);
        system->SetSortingOrder(sortingOrder);
    }
}
