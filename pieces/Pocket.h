#pragma once
// The pocket: swallows the rolling candies that reach it; nothing else touches it.
#include <optional>

#include "board/SpawnStringEffectType.h"
#include "engine/core/Routine.h"
#include "level/Side.h"
#include "pieces/BlockInterface.h"

class Pocket : public BlockInterface {
public:
    // How long the goal-in effect and the effect at the goal icon show.
    static constexpr float kGoalInEffectTime = 1.667f;
    static constexpr float kFinishEffectTime = 0.8f;

    // A hammer would be spent for nothing: the pocket ignores hits.
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    // The base creation step, then the kind.
    void Awake() override;
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // A rolling candy has entered the pocket moving in direction: its goal-in effect, and a collect
    // object flies to the pocket-candy goal. A diagonal direction shows no effect and still counts.
    void GoalIn(Side direction);
    // The goal-in effect shown for a candy moving in direction (none for a diagonal).
    static std::optional<SpawnStringEffectType> GoalInEffectOf(Side direction);

private:
    engine::Routine GoalInRoutine(Side direction);
};
