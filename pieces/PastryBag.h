#pragma once
// The pastry bag: every few turns it shoots a chocolate drop that locks a piece of the board in a
// new chocolate jail. A hit stuns it for a turn; the hammer crushes it for good. It never leaves
// the board.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "pieces/BlockInterface.h"
#include "play/Booster.h"

class PastryBag : public BlockInterface {
public:
    // Turns counted since the last shot.
    int currentTurnCount = 0;
    engine::Vector3 effectPosOffset{0, 0, -1};
    // Destroyed by the hammer.
    bool isCrushed = false;
    // The next turn is skipped.
    bool isStunned = false;
    // From the board's second parameter layer; one jail is made per shot whatever its value.
    int makeChocolateCount = 1;
    // From the board's first parameter layer: turns between shots.
    int makeTurnCount = 1;
    engine::Ref<engine::GameObject> mObjCrushedEffect;
    engine::Ref<engine::GameObject> objCrushedEffect;
    engine::Vector3 PosOffset{1.7f, 10, 0};
    engine::RoutineHandle shotCoroutine;

    bool EnableBoosterHammer() const override { return !isCrushed; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    // Moves the bag by PosOffset; a turn count below 0 counts as 0.
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    // The hammer crushes the bag; other boosters do nothing.
    void CrushByBooster(Booster::BoosterType boosterType);
    // The bag's turn, run and awaited by the play controller: a stunned turn is skipped, and every
    // (makeTurnCount + 1)-th counted turn shoots.
    engine::Routine ShotChocolate();
    // Whether the stun look (its effects, the sprites off) is showing.
    bool IsStunShown() const { return stunShown_; }

private:
    engine::Routine DoShotChocolate();
    engine::Routine StunRoutine();
    engine::Routine HammerCrushRoutine();
    // The stun look ends: the loop given back, the stun's end shown and the sprites back after it.
    void EndStunShow();
    void ShowSprites(bool show);
    engine::Vector3 EffectPosition() const;
    bool stunShown_ = false;
};
