#pragma once
// What the three name tables share: a kind's name, and the object of a name from a pool.
#include <array>
#include <string>

#include "frame/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
class SpawnPool;
}  // namespace engine

class PoolSpawn {
public:
    static constexpr std::array<const char*, 6> colourLetters{"R", "O", "Y", "G", "B", "P"};

    // The names prefix + colours[c] under the kinds first + c, for the six colours.
    static void AddColours(DictEnumKeyGenericVal<std::string>& table, int first, const std::string& prefix,
                           const std::array<const char*, 6>& colours = colourLetters);
    // The table's name of a kind; a kind without one logs "not set string type" and gives "".
    static std::string NameOf(const DictEnumKeyGenericVal<std::string>& table, int kind);
    // None when the name is empty, the pool is missing or no template has the name.
    static engine::GameObject* Spawn(engine::SpawnPool* pool, const std::string& name);
};
