#pragma once
// The candy factory (jam bottle): hits fill it, and once full it spews jam drops onto pieces of
// other colours, which turn into pieces of its colour. It never leaves the board.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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
    // The hammer spews with an explosion, a drop every 0.1 s; the candy pack with an explosion,
    // all drops at once; other boosters do nothing.
    void SpewCandyByBooster(Booster::BoosterType boosterType);
    // The jam drops still flying go back to their pool.
    void OnDestroy() override;

private:
    engine::Routine SpreadJam(bool isExplode, bool beInterval);
    engine::Routine ThrowJamDrop(engine::Ref<Slot> targetSlot);
    void SetTrigger(const char* name);
};
