/*
 * Gives the rest of the game one static entry point to the effect pool: a caller names a kind, or
 * a family and a colour, and gets an object or null. All getters go through the one name table and
 * keep no other state.
 */
#pragma once
// The object names of the "GameEffect" pool by kind: short-lived effects.
#include <string>

#include "board/SpawnStringEffectType.h"
#include "frame/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

class SpawnStringEffect {
public:
    static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
    // The name of the kind, or an empty text when the table has no row for it.
    static std::string Get(SpawnStringEffectType kind);
    // Null for a kind without a name, so callers have to test the result.
    static engine::GameObject* GetSpawnEffectObject(SpawnStringEffectType kind);

    // In the getters with a parameter, c is a colour from 0 to 5; any other value gives null.
    static engine::GameObject* GetSpawnEffectObjectSimpleChipCrush(int c);
    static engine::GameObject* GetSpawnEffectObjectSimpleBombCrush(int c);
    static engine::GameObject* GetSpawnEffectObjectHBombCrush(int c);
    static engine::GameObject* GetSpawnEffectObjectVBombCrush(int c);
    static engine::GameObject* GetSpawnEffectObjectJamShoot(int c);
    static engine::GameObject* GetSpawnEffectObjectJamSpread(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixMake(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixRemove(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixLine(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixMake(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixRemove(int c);
    static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixLine(int c);
    static engine::GameObject* GetSpawnEffectObjectRainbowThrow();
    static engine::GameObject* GetSpawnEffectObjectHBombBombMixCrush();
    static engine::GameObject* GetSpawnEffectObjectVBombBombMixCrush();
    static engine::GameObject* GetSpawnEffectObjectHVBombMixCrush();
    static engine::GameObject* GetSpawnEffectObjectBringDownSwallow();
};
