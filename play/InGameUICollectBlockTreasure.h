#pragma once
// A goal widget for the treasures of a digging level in three grades: one icon per treasure, the
// grade-3 ones first, each showing its grade's not-yet-found look until found.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "play/InGameUICollectBlock.h"

class InGameUICollectBlockTreasure : public InGameUICollectBlock {
public:
    engine::Ref<engine::GameObject> ObjBaseTreasure;
    // Template of the further treasure icons (objects are made from templates, not copied).
    std::string PrefabTreasure;
    // Index 0 for grade 1, 1 for grade 2, 2 for grade 3.
    std::array<std::shared_ptr<engine::Sprite>, 3> SpriteTreasuresByGrade;
    std::array<std::shared_ptr<engine::Sprite>, 3> SpriteTreasuresDisableByGrade;
    std::vector<engine::Ref<engine::Image>> listImageTreasures;
    int g1Count = 0, g2Count = 0, g3Count = 0;
    int allCollectCount = 0;

    // The goal widget's own setup stays callable beside the treasure counts.
    using InGameUICollectBlock::SetData;
    void SetData(int _g1_count, int _g2_count, int _g3_count);
    // count: the treasures of grade param1 (1 to 3) still to find.
    void UpdateTargetCount(int _targetCount, int param1) override;
    void Reset() override {}
};
