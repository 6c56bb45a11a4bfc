#pragma once
// The slime parent: after turns it breeds slime children into free cells around its brood. A hit
// stuns it for a turn; only the hammer kills it, and a dead slime stays on the board.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "pieces/BlockInterface.h"
#include "play/Booster.h"

class GreenSlimeChild;
class Slot;

class GreenSlimeParent : public BlockInterface {
public:
    // False: the next breeding is skipped (and the flag set back to true).
    bool CanBreeding = true;
    // Killed by the hammer; no more breeding.
    bool isCrushed = false;
    // A stun animation is starting.
    bool isEffecting = false;
    engine::Ref<engine::GameObject> objCrushedEffect;
    engine::Ref<engine::GameObject> objDeathLoopEffect;
    std::vector<engine::Ref<GreenSlimeChild>> listSimeChild;
    // The animator state restarted after breeding.
    std::string IdleAnimationName = "Obstacle_Slime_body_idle";
    std::vector<engine::Ref<Slot>> availableSlot;
    std::vector<engine::Ref<Slot>> searchedSlot;

    bool EnableBoosterHammer() const override { return !isCrushed; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    // Starts this turn's breeding.
    void Breeding();
    // The hammer kills the slime; other boosters do nothing.
    void CrushByBooster(Booster::BoosterType boosterType);
    // Adds the free cells next to baseSlot to availableSlot and searches on through the slime
    // children next to it (depth first, each child's cell once).
    void FindAvailableSlot(Slot* baseSlot);
    // Stunned by a hit: the sprites stay off until the stun ends at the next breeding.
    bool IsStunned() const { return stunned_; }

private:
    engine::Routine BreedingRoutine();
    engine::Routine StunRoutine();
    engine::Routine HammerCrushRoutine();
    engine::Routine BreedingShow();
    // The stun loop given back, the stun's end shown and the sprites back after it.
    void EndStun();
    void ShowSprites(bool show);
    bool stunned_ = false;
};
