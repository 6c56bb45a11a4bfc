#pragma once
// A candy with a bomb: after a 1 s make effect it rolls carrying a bomb effect of the bomb's
// colour, and where it stops a bomb of that colour goes off (isCandyMix set).
#include "pieces/SmallCandyAfterMixEffect.h"

class SmallCandySimpleBombMixEffect : public SmallCandyAfterMixEffect {
public:
    static constexpr float makeTime = 1.0f;

    void CreateMix(Side sideDirection) override;
    void AfterRollingObjectCreate() override;
    engine::GameObject* GetAfterChipEffect() override;
};
