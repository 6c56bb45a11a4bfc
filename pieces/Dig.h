#pragma once
// A digging block: earth of one to three levels, some holding a candy, a treasure or a surprise.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/Side.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Animator;
}

class Dig : public BlockInterface {
public:
    // How long a broken block stays after leaving its slot.
    static constexpr float kDestroyDelay = 2.0f;
    // How long the collect object shows before it flies.
    static constexpr float kCollectShowTime = 0.5f;
    // The moves a surprise-2 block gives.
    static constexpr int kSurpriseMoves = 5;

    engine::Ref<engine::Animator> changeAnimator;
    int eventCountBorn = 0;
    // Remaining levels; the template of each level sets it.
    int level = 1;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    // One level off, once per event; the last one breaks the block.
    void BlockCrush(int fromCrushId, int subId) override;

    // The crush of one cell by a surprise blast, its pieces rolling away from the blast.
    void SlotClushDig(int x, int y, int id, bool isPaintJelly);
    // The side an offset points to: the larger part, a random one of the two on a diagonal.
    static Side FindRollingDirection(int x, int y);

private:
    engine::Routine BreakRoutine();
    // The flight of the block's candy or treasure to its goal.
    engine::Routine CollectRoutine(int itemKind, int goalKind, bool whiteSprite);
    // The common end of a break.
    void Leave();
    int blastX_ = 0, blastY_ = 0;
};
