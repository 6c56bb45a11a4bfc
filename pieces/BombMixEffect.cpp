#include "pieces/BombMixEffect.h"

void BombMixEffect::Initialize() {
    if (isInit) return;
    isInit = true;
    using C = ChipType;
    using K = SpawnStringBlockType;
    data = {
        {{C::SimpleBomb, C::SimpleBomb}, K::SimpleSimpleMixEffect},
        {{C::VBomb, C::VBomb}, K::HVBombMixEffect},
        {{C::HBomb, C::HBomb}, K::HVBombMixEffect},
        {{C::HBomb, C::VBomb}, K::HVBombMixEffect},
        {{C::VBomb, C::SimpleBomb}, K::SimpleVBombMixEffect},
        {{C::HBomb, C::SimpleBomb}, K::SimpleHBombMixEffect},
        {{C::RainbowBomb, C::SimpleChip}, K::RainbowChipMixEffect},
        {{C::RainbowBomb, C::RainbowBomb}, K::RainbowRainbowMixEffect},
        {{C::RainbowBomb, C::SimpleBomb}, K::RainbowSimpleMixEffect},
        {{C::RainbowBomb, C::HBomb}, K::RainbowHBombMixEffect},
        {{C::RainbowBomb, C::VBomb}, K::RainbowVBombMixEffect},
        {{C::CandyChip, C::CandyChip}, K::LargeCandyMixEffect},
        {{C::CandyChip, C::HBomb}, K::SmallCandyHVBombMixEffect},
        {{C::CandyChip, C::VBomb}, K::SmallCandyHVBombMixEffect},
        {{C::CandyChip, C::SimpleBomb}, K::SmallCandySimpleBombMixEffect},
        {{C::CandyChip, C::RainbowBomb}, K::SmallCandyRainbowBombMixEffect},
    };
}

bool BombMixEffect::ContainsPair(const BombPair& pair) {
    return data.count(pair) > 0;
}

void BombMixEffect::Mix(ChipType a, ChipType b, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
    Mix(BombPair(a, b), slot, slotFrom, targetId, subId, swapDirection);
}

void BombMixEffect::Mix(const BombPair&, SlotForChip*, SlotForChip*, int, int, Side) {}
