#pragma once
// The object names of the "Blocks" pool by kind: pieces and combination objects. Code names a
// kind; only this table spells the object names.
#include <string>

#include "board/SpawnStringBlockType.h"
#include "frame/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

class SpawnStringBlock {
public:
    static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
    // The name; for a kind without one, "not set string type" and the empty text.
    static std::string Get(SpawnStringBlockType kind);
    // The object of that name from the "Blocks" pool, or none.
    static engine::GameObject* GetSpawnBlockObject(SpawnStringBlockType kind);

    static engine::GameObject* GetSpawnBlockObjectSimpleChip(int c);
    static engine::GameObject* GetSpawnBlockObjectSimpleBomb(int c);
    static engine::GameObject* GetSpawnBlockObjectHBomb(int c);
    static engine::GameObject* GetSpawnBlockObjectVBomb(int c);
    static engine::GameObject* GetSpawnBlockObjectPlusMoveChip(int c);
    static engine::GameObject* GetSpawnBlockObjectBombMake(int c);
    static engine::GameObject* GetSpawnBlockObjectHBombMake(int c);
    static engine::GameObject* GetSpawnBlockObjectVBombMake(int c);
    static engine::GameObject* GetSpawnBlockObjectBringDown();
};
