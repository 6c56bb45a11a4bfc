#pragma once
// A candy with a rainbow bomb: it rolls carrying a rainbow trail, and where it stops a rainbow
// goes off aimed at the candy effect's colour (-1: the colour with most pieces).
#include <string>

#include "engine/core/Object.h"
#include "pieces/SmallCandyAfterMixEffect.h"

class SmallCandyRainbowBombMixEffect : public SmallCandyAfterMixEffect {
public:
    // The template of the trail carried on the roller; a fresh copy each roll.
    std::string PrefabRollingEffect;
    engine::Ref<engine::GameObject> objRollingEffect;

    void AfterRollingObjectCreate() override;
    engine::GameObject* GetAfterChipEffect() override;
    engine::Routine AfterEffect() override;
    void OnDespawned(engine::SpawnPool* pool) override;

private:
    void DestroyRollingEffect();
};
