/*
 * Turns a piece kind into a pooled game object by way of its name. GetSpawnBlockObject looks the
 * kind up in one table and asks PoolSpawn::Spawn for the object of that name in the blocks pool;
 * the per-colour getters first turn a colour number into a kind through ColourKind. The table is
 * built on the first lookup and only read afterwards. Many of its rows are keyed by plain numbers,
 * so it depends on the order of SpawnStringBlockType.
 */
#include "board/SpawnStringBlock.h"

#include "board/PoolSpawn.h"
#include "frame/GamePools.h"

namespace {
using K = SpawnStringBlockType;

DictEnumKeyGenericVal<std::string> MakeTable() {
    DictEnumKeyGenericVal<std::string> t;
    // The number is the kind of the first colour: 6 is BombRed, and the six colours take 6 to 11.
    PoolSpawn::AddColours(t, 0, "EffSimple");
    PoolSpawn::AddColours(t, 6, "EffBomb");
    PoolSpawn::AddColours(t, 12, "EffHBomb");
    PoolSpawn::AddColours(t, 18, "EffVBomb");
    t.Add(K::RainbowBomb, "EffRainbow");
    t.Add(K::RainbowBombUse, "EffRainbowUse");
    t.Add(K::BringDownObjectBag, "BringDownObjectBag");
    const char* mixes[] = {"SimpleSimpleMixEffect",  "HVBombMixEffect",       "SimpleHBombMixEffect",
                           "SimpleVBombMixEffect",   "RainbowChipMixEffect",  "RainbowRainbowMixEffect",
                           "RainbowSimpleMixEffect", "RainbowHBombMixEffect", "RainbowVBombMixEffect"};
    // The texts follow the enum from SimpleSimpleMixEffect (28) to RainbowVBombMixEffect (36); i =
    // 5 gives 33, RainbowRainbowMixEffect. Two texts in the wrong order would spawn the wrong
    // effect without any error.
    for (int i = 0; i < 9; ++i) t.Add(28 + i, mixes[i]);
    PoolSpawn::AddColours(t, 50, "EffBombMake");
    PoolSpawn::AddColours(t, 56, "EffHBombMake");
    PoolSpawn::AddColours(t, 62, "EffVBombMake");
    t.Add(K::RainbowBombMake, "EffRainbowMake");
    t.Add(K::RainbowRainbowMixMake, "EffRainbowRainbowMixMake");
    // The candy and its effects.
    t.Add(K::SmallCandy, "EffSmallCandy");
    const char* candies[] = {"LargeCandyMixEffect",
                             "SmallCandyMixEffect",
                             "SmallCandyHVBombMixEffect",
                             "SmallCandySimpleBombMixEffect",
                             "SmallCandyRainbowBombMixEffect",
                             "CandyAfterMixEffectBomb",
                             "CandyAfterMixEffectHVBomb"};
    // Fills 37 to 43, LargeCandyMixEffect to CandyAfterMixEffectHVBomb, again by position.
    for (int i = 0; i < 7; ++i) t.Add(37 + i, candies[i]);
    t.Add(K::SmallCandyMake, "EffSmallCandyMake");
    t.Add(K::LargeCandyMake, "EffLargeCandyMake");
    t.Add(K::SmallCandyRolling, "EffSmallCandyRolling");
    t.Add(K::LargeCandyRolling, "EffLargeCandyRolling");
    t.Add(K::OreoCracker, "EffOreoCracker");
    t.Add(K::NumberChocolate, "EffNumberChocolate");
    return t;
}

engine::GameObject* ColourKind(int first, int c) {
    // The range check keeps a colour inside its own block: without it, first = 0 and c = 6 would
    // give kind 6, a BombRed in place of a simple block.
    return c >= 0 && c < 6 ? SpawnStringBlock::GetSpawnBlockObject(static_cast<K>(first + c)) : nullptr;
}
}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringBlock::dicSpawnStringType() {
    static const DictEnumKeyGenericVal<std::string> table = MakeTable();
    return table;
}

std::string SpawnStringBlock::Get(SpawnStringBlockType kind) {
    return PoolSpawn::NameOf(dicSpawnStringType(), static_cast<int>(kind));
}

engine::GameObject* SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType kind) {
    const std::string name = Get(kind);
    // An empty name means the kind has no row, and the pool is then not asked.
    return name.empty() ? nullptr : PoolSpawn::Spawn(GamePools::PoolGameBlocks(), name);
}

engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectSimpleChip(int c) {
    return ColourKind(0, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectSimpleBomb(int c) {
    return ColourKind(6, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectHBomb(int c) {
    return ColourKind(12, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectVBomb(int c) {
    return ColourKind(18, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectPlusMoveChip(int c) {
    return ColourKind(44, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectBombMake(int c) {
    return ColourKind(50, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectHBombMake(int c) {
    return ColourKind(56, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectVBombMake(int c) {
    return ColourKind(62, c);
}
engine::GameObject* SpawnStringBlock::GetSpawnBlockObjectBringDown() {
    return GetSpawnBlockObject(K::BringDownObjectBag);
}
