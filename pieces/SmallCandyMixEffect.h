#pragma once
// The rolling small candy: a candy set off rolls in a straight line across the board, crushing
// every cell it enters, until the edge, a cell it cannot enter or a pocket; a free candy on its
// way makes the two a large candy. The candy's combinations with a bomb, a line bomb or a rainbow
// bomb roll the same way and release that effect where they stop (SmallCandyAfterMixEffect).
#include <vector>

#include "engine/core/Object.h"
#include "level/Side.h"
#include "pieces/BombMixEffect.h"

namespace engine {
class GameObject;
}
class Slot;

class SmallCandyMixEffect : public BombMixEffect {
public:
    // The short gravity pause of a cell the candy passes.
    static constexpr float slotDropLockTime = 0.2f;
    static constexpr int RollingCount = 4;

    // An after-effect is running its release step.
    bool isAfterEffect = false;
    bool IsPaintedJelly = false;
    // The cell where the roll ended.
    engine::Ref<Slot> lastPositionSlot;
    // Cells whose gravity the roll paused without limit; emptied once resumed at the roll's end
    // and when the pool hands the effect out, so a reused effect never resumes an earlier roll's
    // cells.
    std::vector<engine::Ref<Slot>> listTrampledSlotGravity;
    // The line effect the after-effects carry on the roller.
    engine::Ref<engine::GameObject> objMixAddEffect;
    // The roller moving across the board.
    engine::Ref<engine::GameObject> objRollingCandy;
    float RollingMoveDelay = 0.2f;
    engine::SoundHandle rollingSound;
    engine::Ref<Slot> startSlot;
    int startSlotX = 0;
    int startSlotY = 0;

    // Starts a roll from the effect's cell toward sideDirection.
    void Rolling(Side sideDirection);
    // The start of a candy combination's roll: the drop lock for a frame, then the roll.
    virtual void CreateMix(Side sideDirection);
    // The after-effects put what they carry on the roller.
    virtual void AfterRollingObjectCreate() {}
    // The crush effect where the roller is; the roller and the carried effect back to their pools.
    virtual void RemoveEffect();
    // The trampled cells resumed, the loop sound stopped, the board re-shaded and the effect back
    // to the "Blocks" pool.
    virtual void EndRolling();

    void OnSpawned(engine::SpawnPool* pool) override;
    // A board reset may take the effect back mid-roll: its loop and its roller go with it.
    void OnDespawned(engine::SpawnPool* pool) override;

protected:
    // The drop lock held while the make effect of a combination shows, then the roll.
    engine::Routine CreateMixRoutine(Side sideDirection, engine::GameObject* makeEffect, float makeTime);
    // The roller's position (the effect's own once the roller is gone).
    engine::Vector3 RollerPosition() const;

private:
    engine::Routine RollingRoutine(Side side);
    engine::Routine MergeRoutine(Side side, engine::Ref<Slot> meeting);
    // The roll's end (at the edge, before a cell it cannot enter, in a pocket or where two candies
    // meet): its unit of the busy counter given back, one board event, then the release.
    void Stop(Slot* last, bool playRemoveSound);
    // The cell's gravity paused: without limit (and recorded) or for slotDropLockTime.
    void Trample(Slot* cell, bool unlimited);
};
