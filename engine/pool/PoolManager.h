#pragma once
// The registry of spawn pools by name. A SpawnPool adds itself when it wakes and removes itself
// when it is destroyed, so a destroyed pool is never found.
#include <string>
#include <vector>

namespace engine {

class SpawnPool;

class PoolManager {
public:
    // Null when no live pool has that name.
    static SpawnPool* Get(const std::string& poolName);
    static bool ContainsKey(const std::string& poolName);
    static int Count();
    static std::vector<std::string> names();

    // A second pool of the same name replaces the first (with a warning).
    static void Add(SpawnPool* pool);
    // Removes the pool only when it is the one registered under its name.
    static void Remove(SpawnPool* pool);
    static void Remove(const std::string& poolName);
};

}  // namespace engine
