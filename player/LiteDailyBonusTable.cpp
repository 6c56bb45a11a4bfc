/*
 * Fills the bonus bounds and weights from the option table, then draws a reward by weight. The
 * bounds and weights start at 0, so SetTableFromOptionTable has to run before a draw can give
 * meaningful counts.
 */
#include "player/LiteDailyBonusTable.h"

#include "engine/core/Random.h"
#include "player/ServerDataTable.h"

void LiteDailyBonusTable::SetTableFromOptionTable() {
    const ServerDataTable* table = ServerDataTable::Instance();
    // Without the game tables the fields keep their former values.
    if (!table) return;
    const ServerDataTable& tables = *table;
    tables.SetOptionValue("DailyBonusCoinMin", coinValueMin);
    tables.SetOptionValue("DailyBonusCoinMax", coinValueMax);
    tables.SetOptionValue("DailyBonusHammerMin", boosterHammerValueMin);
    tables.SetOptionValue("DailyBonusHammerMax", boosterHammerValueMax);
    tables.SetOptionValue("DailyBonusCandyPackMin", boosterCandyPackValueMin);
    tables.SetOptionValue("DailyBonusCandyPackMax", boosterCandyPackValueMax);
    tables.SetOptionValue("DailyBonusPriorityCoin", priorityCoin);
    tables.SetOptionValue("DailyBonusPriorityHammer", prioriyBoosterHammer);
    tables.SetOptionValue("DailyBonusPriorityCandyPack", priorityBoosterCandyPack);
}

RewardItemData LiteDailyBonusTable::GetRandRewardItemData() const {
    // One number picks the kind by stacked ranges. With weights 50, 30 and 20, r runs from 0 to
    // 99: 0 to 49 gives coins, 50 to 79 hammers, 80 to 99 candy packs.
    const int r = engine::Random::Range(0, priorityCoin + prioriyBoosterHammer + priorityBoosterCandyPack);
    RewardItemData reward;
    if (r < priorityCoin) {
        // Range leaves out its upper bound for integers, hence the + 1 that makes the maximum
        // reachable.
        reward.item_index = ServerItemIndex::Coin;
        reward.value = engine::Random::Range(coinValueMin, coinValueMax + 1);
    } else if (r < priorityCoin + prioriyBoosterHammer) {
        reward.item_index = ServerItemIndex::BoosterHammer;
        reward.value = engine::Random::Range(boosterHammerValueMin, boosterHammerValueMax + 1);
    } else {
        reward.item_index = ServerItemIndex::BoosterCandyPack;
        reward.value = engine::Random::Range(boosterCandyPackValueMin, boosterCandyPackValueMax + 1);
    }
    return reward;
}
