/*
 * Finds the game's pools by name through one shared lookup, keeping no pointer between calls.
 */
#include "frame/GamePools.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/pool/PoolManager.h"

namespace {
// Null is passed on after the warning, so callers test the result before use.
engine::SpawnPool* Lookup(const char* name) {
    engine::SpawnPool* pool = engine::PoolManager::Get(name);
    if (!pool) engine::Debug::LogWarning(std::string("pool is not registered : ") + name);
    return pool;
}
}  // namespace

engine::SpawnPool* GamePools::PoolGameBlocks() {
    return Lookup(BlocksName);
}
engine::SpawnPool* GamePools::PoolGameEffect() {
    return Lookup(GameEffectName);
}
engine::SpawnPool* GamePools::PoolGamePlaying() {
    return Lookup(GamePlayingName);
}
// Asks the manager directly, so a missing pool logs no warning here.
bool GamePools::IsEnablePoolGameBlocks() {
    return engine::PoolManager::ContainsKey(BlocksName);
}
bool GamePools::IsEnablePoolGameEffect() {
    return engine::PoolManager::ContainsKey(GameEffectName);
}
