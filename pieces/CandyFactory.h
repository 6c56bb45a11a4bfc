#pragma once
// The candy factory (jam bottle): hits fill it, and once full it spews pieces of its colour.
#include <vector>

#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"
#include "play/Booster.h"

class CandyFactory : public BlockInterface {
public:
    int eventCountBorn = 0;
    // False while a spew is under way.
    bool completeBombCandyFactory = true;
    // Hits needed for one spew.
    int CreateCount = 3;
    std::vector<engine::Ref<engine::GameObject>> listObjDropEffect;
    // Hits still needed.
    int needCreateCandyCount = 0;
    // Drops of one spew (doubled when the spew is an explosion).
    int SpewCandyCount = 3;
    // The colour of the jam and of the pieces it makes; set by the template of each colour.
    int SpewCandyID = 5;
    float SpewCandyMoveDuration = 0.4f;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    // Spews candies as the booster does.
    void SpewCandyByBooster(Booster::BoosterType type);
};
