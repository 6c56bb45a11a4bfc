/*
 * Spawns the per-game objects by kind: the kind becomes a name through a table built on first use,
 * and PoolSpawn::Spawn takes the object of that name from the playing pool. A kind without a name
 * gives null.
 */
#include "board/SpawnStringGamePlaying.h"

#include "board/PoolSpawn.h"
#include "frame/GamePools.h"

namespace {
DictEnumKeyGenericVal<std::string> MakeTable() {
    const char* names[] = {"Eff_board_light_04",
                           "Eff_Boss_stick_appear",
                           "Eff_Boss_stick",
                           "Eff_witch_hit",
                           "Eff_Crow_move",
                           "Eff_Crow_attack",
                           "Eff_Crow_remove",
                           "Eff_MC_move",
                           "Eff_MC_attack",
                           "Eff_MC_remove",
                           "Eff_MC_hit",
                           "Eff_MC_magic",
                           "Effect_Digging_Collect",
                           "Effect_Digging_Collect_Treasure_G1",
                           "Effect_Digging_Collect_Treasure_G2",
                           "Effect_Digging_Collect_Treasure_G3",
                           "Obstacle_Pocket_collect_02"};
    DictEnumKeyGenericVal<std::string> t;
    // The position in the array is the kind. The crow names read against their kinds:
    // "Eff_MC_attack" is number 8, MagicalCrowBeAttacked, shown when the crow is struck, while
    // "Eff_MC_hit" is number 10, MagicalCrowAttack, the crow's own attack.
    for (int i = 0; i < 17; ++i) t.Add(i, names[i]);
    return t;
}
}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringGamePlaying::dicSpawnStringType() {
    static const DictEnumKeyGenericVal<std::string> table = MakeTable();
    return table;
}

std::string SpawnStringGamePlaying::Get(SpawnStringGamePlayingType kind) {
    return PoolSpawn::NameOf(dicSpawnStringType(), static_cast<int>(kind));
}

engine::GameObject* SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType kind) {
    const std::string name = Get(kind);
    return name.empty() ? nullptr : PoolSpawn::Spawn(GamePools::PoolGamePlaying(), name);
}
