#pragma once
// A candy with a horizontal or vertical line bomb: after a 0.5 s make effect it rolls carrying a
// line effect of the bomb's colour, and where it stops the row and the column of that cell are
// swept (a row-and-column effect with isCandyMix set).
#include "pieces/SmallCandyAfterMixEffect.h"

class SmallCandyHVBombMixEffect : public SmallCandyAfterMixEffect {
public:
    static constexpr float makeTime = 0.5f;

    void CreateMix(Side sideDirection) override;
    void AfterRollingObjectCreate() override;
    engine::GameObject* GetAfterChipEffect() override;
};
