#pragma once
// The in-game item store's coin offers: four quantities of each of the four boosters it sells.
// Kept with the player's data so that the play's booster analytics read the same prices.
#include <vector>

#include "level/BoosterType.h"
#include "player/PacketDataSpecItemData.h"

class InGameStoreOffers {
public:
    static const std::vector<PacketDataSpecItemData>& Hammer();
    static const std::vector<PacketDataSpecItemData>& CandyPack();
    static const std::vector<PacketDataSpecItemData>& HBomb();
    static const std::vector<PacketDataSpecItemData>& VBomb();
    // The offers of a kind; empty for a kind the store does not sell.
    static const std::vector<PacketDataSpecItemData>& Of(BoosterType type);
    // The coin price of one booster of a kind: the first offer's, 0 for a kind not sold.
    static int PriceOfOne(BoosterType type);
};
