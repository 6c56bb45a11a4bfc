#pragma once
// The daily-bonus numbers of the option table and the draw of one daily reward from them.
#include "player/RewardItemData.h"

class LiteDailyBonusTable {
public:
    // Reads the "DailyBonus..." options of the game tables.
    void SetTableFromOptionTable();
    // A reward kind drawn by the priorities, its count drawn between the kind's bounds (both included).
    RewardItemData GetRandRewardItemData() const;

    int coinValueMin = 0, coinValueMax = 0;
    int boosterHammerValueMin = 0, boosterHammerValueMax = 0;
    int boosterCandyPackValueMin = 0, boosterCandyPackValueMax = 0;
    int priorityCoin = 0;
    int prioriyBoosterHammer = 0;
    int priorityBoosterCandyPack = 0;
};
