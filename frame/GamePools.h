#pragma once
// The game's three named pools: "Blocks" (pieces and obstacles), "GameEffect" (effects) and
// "GamePlaying" (per-game board parts).
namespace engine {
class SpawnPool;
}

class GamePools {
public:
    static constexpr const char* BlocksName = "Blocks";
    static constexpr const char* GameEffectName = "GameEffect";
    static constexpr const char* GamePlayingName = "GamePlaying";

    // The registered pool of that name; a pool that is not registered logs a warning and
    // gives null.
    static engine::SpawnPool* PoolGameBlocks();
    static engine::SpawnPool* PoolGameEffect();
    static engine::SpawnPool* PoolGamePlaying();

    static bool IsEnablePoolGameBlocks();
    static bool IsEnablePoolGameEffect();
};
