#pragma once
// The object names of the "GamePlaying" pool by kind: per-game objects.
#include <string>

#include "board/SpawnStringGamePlayingType.h"
#include "frame/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

class SpawnStringGamePlaying {
public:
    static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
    static std::string Get(SpawnStringGamePlayingType kind);
    static engine::GameObject* GetSpawnObject(SpawnStringGamePlayingType kind);
};
