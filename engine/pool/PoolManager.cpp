/*
 * Maps names to spawn pools through references that read null once the pool is gone. The lookups
 * go through Live, which hides pools being destroyed and erases dead entries, so even a read may
 * change the map.
 */
#include "engine/pool/PoolManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/pool/SpawnPool.h"

namespace engine {
namespace {
std::map<std::string, Ref<SpawnPool>>& Pools() {
    static std::map<std::string, Ref<SpawnPool>> pools;
    return pools;
}

// Entries of destroyed pools are dropped as they are met.
SpawnPool* Live(const std::string& name) {
    auto& pools = Pools();
    auto it = pools.find(name);
    if (it == pools.end()) return nullptr;
    SpawnPool* pool = it->second.get();
    // A pool still being destroyed is hidden but keeps its entry, since its own Remove will take
    // that out; an entry is erased here once its reference is null.
    if (!pool || pool->IsDestroying() || pool->gameObject()->IsDestroying()) {
        if (!pool) pools.erase(it);
        return nullptr;
    }
    return pool;
}
}  // namespace

SpawnPool* PoolManager::Get(const std::string& poolName) {
    return Live(poolName);
}

bool PoolManager::ContainsKey(const std::string& poolName) {
    return Live(poolName) != nullptr;
}

std::vector<std::string> PoolManager::names() {
    // The keys are copied first because Live may erase the entry it is asked about, which would
    // break a loop over the map itself.
    std::vector<std::string> all;
    for (const auto& entry : Pools()) all.push_back(entry.first);
    std::vector<std::string> out;
    for (const std::string& name : all)
        if (Live(name)) out.push_back(name);
    return out;
}

int PoolManager::Count() {
    return static_cast<int>(names().size());
}

void PoolManager::Add(SpawnPool* pool) {
    if (!pool) return;
    const std::string& name = pool->poolName();
    if (SpawnPool* existing = Live(name); existing && existing != pool)
        Debug::LogWarning("A pool named '" + name + "' is already registered; the newer one replaces it.");
    Pools()[name] = pool;
}

void PoolManager::Remove(SpawnPool* pool) {
    if (!pool) return;
    auto& pools = Pools();
    auto it = pools.find(pool->poolName());
    // After a replacement the name belongs to the newer pool, and the older one's removal must not
    // unregister it.
    if (it != pools.end() && it->second.get() == pool) pools.erase(it);
}

void PoolManager::Remove(const std::string& poolName) {
    Pools().erase(poolName);
}

}  // namespace engine
