/*
 * Hands marker objects back to the playing pool, skipping those already gone, and empties the list
 * even when there is no pool.
 */
#include "level/MarkerEffects.h"

#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"

void MarkerEffects::ReturnToPool(std::vector<engine::Ref<engine::GameObject>>& effects) {
    if (!effects.empty()) {
        engine::SpawnPool* pool = GamePools::PoolGamePlaying();
        for (const auto& effect : effects)
            if (engine::GameObject* object = effect.get(); object && pool) pool->Despawn(object->transform());
    }
    effects.clear();
}
