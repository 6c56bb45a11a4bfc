/*
 * Hands out the effect objects of the game from a pool, chosen by kind. A request goes from a
 * getter to GetSpawnEffectObject, which fetches the name from the table and passes it to
 * PoolSpawn::Spawn with the effect pool; a kind without a name ends there with null. Getters that
 * take a colour add it to the first kind of a block of six in ColourKind. The table is filled
 * once, partly under kind names and partly under plain numbers, so those numbers and the values of
 * SpawnStringEffectType must change together.
 */
#include "board/SpawnStringEffect.h"

#include <array>

#include "board/PoolSpawn.h"
#include "frame/GamePools.h"

namespace {
using K = SpawnStringEffectType;

DictEnumKeyGenericVal<std::string> MakeTable() {
    // Colour words for the collect effects further down; their order is the order of the colour
    // kinds.
    static constexpr std::array<const char*, 6> words{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
    DictEnumKeyGenericVal<std::string> t;
    // Each colour block takes six numbers in a row, so the next one can start six later: 0, 6, 12
    // and 18 here. The same starts appear in the getters at the end, which must be changed with
    // them.
    PoolSpawn::AddColours(t, 0, "EffSimpleRemove");
    PoolSpawn::AddColours(t, 6, "EffBombRemove");
    PoolSpawn::AddColours(t, 12, "EffHBombRemove");
    PoolSpawn::AddColours(t, 18, "EffVBombRemove");
    const char* first[] = {"EffRainbowThrow", "EffBombBombMix", "EffHBombBombMix",
                           "EffVBombBombMix", "EffHVBombMix",   "EffRainbowRainbowMixRemove"};
    // Fills 24 to 29, directly after the last colour block (18 to 23). The text's position decides
    // its kind: i = 4 puts "EffHVBombMix" under 28.
    for (int i = 0; i < 6; ++i) t.Add(24 + i, first[i]);
    t.Add(K::CandyCrush, "EffCandyCrush");
    t.Add(K::LargeCandyCrush, "EffLargeCandyCrush");
    // Six colour blocks without a gap, from 44 to 79: make, remove and line for the HV mix, then
    // the same three for the bomb mix.
    PoolSpawn::AddColours(t, 44, "EffSmallCandyHVMixMake");
    PoolSpawn::AddColours(t, 50, "EffSmallCandyHVMixRemove");
    PoolSpawn::AddColours(t, 56, "EffSmallCandyHVMixLine");
    PoolSpawn::AddColours(t, 62, "EffSmallCandyBombMixMake");
    PoolSpawn::AddColours(t, 68, "EffSmallCandyBombMixRemove");
    PoolSpawn::AddColours(t, 74, "EffSmallCandyBombMixLine");
    // The purple jam's names are the table's own; the other colours follow them.
    static constexpr std::array<const char*, 6> jam{"red", "orange", "lemon", "green", "blue", "yellow"};
    // One pass fills two blocks, the attack names at 32 to 37 and the damage names at 38 to 43.
    // Colour 2 gives "Eff_jam_lemon_attack" under 34 and "Eff_jam_lemon_damage" under 40.
    // RegisterJamBottles in ActingObstacleTemplates.cpp builds the same texts by its own rule, so
    // a changed word has to be changed there too.
    for (int c = 0; c < 6; ++c) {
        t.Add(32 + c, std::string("Eff_jam_") + jam[static_cast<std::size_t>(c)] + "_attack");
        t.Add(38 + c, std::string("Eff_jam_") + jam[static_cast<std::size_t>(c)] + "_damage");
    }
    const char* bringDown[] = {"ScoreEffect", "Eff_bd_light", "Obstacle_bd_bag", "Eff_bd_taillight",
                               "Eff_Collect_Obastacle"};
    // Fills 80 to 84, right behind the last candy mix block.
    for (int i = 0; i < 5; ++i) t.Add(80 + i, bringDown[i]);
    t.Add(K::RescueFriendCrush, "Eff_Rescue_friend_remove");
    t.Add(K::RescueFriendCollect, "Eff_Rescue_friend_collect");
    // Unlike the calls above, these two hand AddColours their own list of colour words. They take
    // 89 to 94 and 95 to 100.
    PoolSpawn::AddColours(t, 89, "Eff_Collect_", words);
    PoolSpawn::AddColours(t, 95, "Eff_Collect_block_", words);
    const char* notices[] = {"CollectMakeSpecialRainbowBlock", "Eff_txt_5move", "Eff_txt_shuffle",
                             "Eff_txt_sweet_party", "Eff_Jam_make"};
    // Fills 102 to 106, which leaves 107 as the first number for the bag names below.
    for (int i = 0; i < 5; ++i) t.Add(102 + i, notices[i]);
    const char* bag[] = {"Obstacle_pastrybag_action", "Obstacle_pastrybag_damaged", "Obstacle_pastrybag_crushed",
                         "Eff_chocolate_drop"};
    // Fills 107 to 110 in the order action, damaged, crushed, drop.
    for (int i = 0; i < 4; ++i) t.Add(107 + i, bag[i]);
    t.Add(K::ChocolateJailMake, "Obstacle_chocolatejail_make");
    const char* stun[] = {"Obstacle_pastrybag_stun_start", "Obstacle_pastrybag_stun_loop",
                          "Obstacle_pastrybag_stun_end"};
    // The stun names stand apart from the other bag names, at 143 to 145, in the order in which a
    // stun runs: start, loop, end.
    for (int i = 0; i < 3; ++i) t.Add(143 + i, stun[i]);
    const char* slime[] = {"Obstacle_Slime_body_breed",  "Eff_slime_pop",
                           "Eff_slime_breed_start_T",    "Eff_slime_breed_start_B",
                           "Eff_slime_breed_start_R",    "Eff_slime_breed_start_L",
                           "Eff_slime_breed_end_T",      "Eff_slime_breed_end_B",
                           "Eff_slime_breed_end_R",      "Eff_slime_breed_end_L",
                           "Obstacle_Slime_death_start", "Obstacle_Slime_death_loop",
                           "Obstacle_Slime_stun_start",  "Obstacle_Slime_stun_loop",
                           "Obstacle_Slime_stun_end"};
    // Fills 150 to 164. The growth names come in the side order top, bottom, right, left, so the
    // start toward the right is 154 and the matching end is 158, four further on.
    for (int i = 0; i < 15; ++i) t.Add(150 + i, slime[i]);
    t.Add(K::CollectBonusReward, "Eff_gauge_item");
    t.Add(K::SuccessBuyMove, "Eff_Success_Buy_Move");
    t.Add(K::SuccessBuyMagicHammer, "Eff_Success_Buy_magic_hammer");
    t.Add(K::SuccessBuyCandyPack, "Eff_Success_Buy_candy_pack");
    t.Add(K::SuccessBuyBoosterHBomb, "Eff_Success_Buy_H_Bomb");
    t.Add(K::SuccessBuyBoosterVBomb, "Eff_Success_Buy_V_Bomb");
    t.Add(K::TextEffectAddStuffs, "Eff_text_add_stuffs");
    t.Add(K::UIEffectAddMove, "Eff_move_booster");
    t.Add(K::RainbowIdleAnimation, "Eff_Rainbow_idle");
    t.Add(K::PocketCollectFinish, "Eff_Pocket_collect_finish");
    t.Add(K::PocketGoalInTop, "Eff_Pocket_goalin_top");
    t.Add(K::PocketGoalInBottom, "Eff_Pocket_goalin_bottom");
    t.Add(K::PocketGoalInRight, "Eff_Pocket_goalin_right");
    t.Add(K::PocketGoalInLeft, "Eff_Pocket_goalin_left");
    const char* chains[] = {"Eff_ribbon_remove_hv",
                            "Eff_ribbon_remove_corner",
                            "Eff_ribbon_remove_corner_reverse",
                            "Eff_ribbon_remove_edge",
                            "Eff_ribbon_remove_start",
                            "Eff_ribbon_remove_end",
                            "Eff_ribbon_rolling",
                            "Eff_ribbon_rolling_end",
                            "Eff_knot_remove_hp1",
                            "Eff_knot_remove_hp2",
                            "Eff_knot_remove_hp3",
                            "Eff_cloth_button_remove_hp1",
                            "Eff_cloth_button_remove_hp2",
                            "Eff_cloth_button_remove_hp3",
                            "Eff_cloth_button_remove_hp2_finish",
                            "Eff_cloth_button_remove_hp3_finish",
                            "Eff_yarn_remove"};
    // This run is counted from RemoveRibbonHV instead of a bare number, so it moves along if that
    // kind moves. The 17 kinds from there on must still keep the order of the texts.
    for (int i = 0; i < 17; ++i) t.Add(static_cast<int>(K::RemoveRibbonHV) + i, chains[i]);
    return t;
}

engine::GameObject* ColourKind(int first, int c) {
    // A colour outside 0 to 5 gives null. Without the check, first = 32 and c = 6 would reach 38
    // and return the first damage effect in place of an attack effect.
    return c >= 0 && c < 6 ? SpawnStringEffect::GetSpawnEffectObject(static_cast<K>(first + c)) : nullptr;
}
}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringEffect::dicSpawnStringType() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later lookups cost no rebuild.
    static const DictEnumKeyGenericVal<std::string> table = MakeTable();
    return table;
}

std::string SpawnStringEffect::Get(SpawnStringEffectType kind) {
    return PoolSpawn::NameOf(dicSpawnStringType(), static_cast<int>(kind));
}

engine::GameObject* SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType kind) {
    const std::string name = Get(kind);
    // The empty name is caught here so that the pool is never searched for an object without a
    // name.
    return name.empty() ? nullptr : PoolSpawn::Spawn(GamePools::PoolGameEffect(), name);
}

engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(int c) {
    return ColourKind(0, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(int c) {
    return ColourKind(6, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectHBombCrush(int c) {
    return ColourKind(12, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectVBombCrush(int c) {
    return ColourKind(18, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectJamShoot(int c) {
    // Uses the block of "_attack" names; 32 has to equal the first key of the jam loop in
    // MakeTable.
    return ColourKind(32, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectJamSpread(int c) {
    // Uses the block of "_damage" names, six after the attack block.
    return ColourKind(38, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixMake(int c) {
    return ColourKind(44, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixRemove(int c) {
    return ColourKind(50, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixLine(int c) {
    return ColourKind(56, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixMake(int c) {
    return ColourKind(62, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(int c) {
    return ColourKind(68, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixLine(int c) {
    return ColourKind(74, c);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectRainbowThrow() {
    return GetSpawnEffectObject(K::RainbowThrow);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectHBombBombMixCrush() {
    return GetSpawnEffectObject(K::HBombBombMixCrush);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectVBombBombMixCrush() {
    return GetSpawnEffectObject(K::VBombBombMixCrush);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectHVBombMixCrush() {
    return GetSpawnEffectObject(K::HVBombMixCrush);
}
engine::GameObject* SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow() {
    return GetSpawnEffectObject(K::BringDownEffectSwallowBag);
}
