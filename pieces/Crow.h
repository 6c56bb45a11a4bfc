#pragma once
// The crow: hopping to another cell after each turn; hits take it off the board.
#include <vector>

#include "board/SpawnStringGamePlayingType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/CollectBlockType.h"
#include "level/Side.h"
#include "pieces/BlockInterface.h"

class Chip;

class Crow : public BlockInterface {
public:
    // The side the crow faces: Right or Left.
    Side dir = Side::Right;
    int eventCountBorn = 0;
    // Scene data: the crow's visible body, hidden while an effect stands in for it.
    engine::Ref<engine::GameObject> ObjHide;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    // The crow's move of an after-turn step: starts its own DoMoveCrow.
    void MoveCrow();
    // The crow leaves the board toward its goal icon.
    virtual engine::Routine RemoveCrow();
    // The crow's hop of one after-turn step.
    virtual engine::Routine DoMoveCrow();

protected:
    // A neighbour cell the crow may hop into, with the side it lies on.
    struct Candidate {
        Slot* slot = nullptr;
        Side side = Side::Null;
    };
    // The straight neighbours that exist, hold no obstacle and hold a piece the test accepts.
    std::vector<Candidate> Neighbours(bool (*accepts)(const Chip&)) const;
    // Takes a side as the facing when it is Right or Left.
    void Face(Side side);
    // The body's scale for the facing: facing Left is the drawing's own way.
    void ApplyFacing(float scale);
    void ShowBody(bool show);
    // The hop itself: the effect flies and the piece slides, then crow and piece change cells.
    engine::Routine Hop(Candidate target, SpawnStringGamePlayingType effectKind, float effectDelay, float scale);
    // The removal shared by both crows: the hit, the removal object flying to the goal kind.
    engine::Routine Remove(CollectBlockType goal, SpawnStringGamePlayingType hitKind,
                           SpawnStringGamePlayingType removeKind, bool hitSound);
};
