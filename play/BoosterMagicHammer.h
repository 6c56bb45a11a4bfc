#pragma once
// The magic hammer: selected with its button, it crushes the one slot the player taps.
#include <string>

#include "play/Booster.h"

class BoosterMagicHammer : public Booster {
public:
    // True while a hammer is selected or working; the slime parent and the pastry bag read it.
    static inline bool isMagicHammerUsing = false;

    // The hammer effect template.
    std::string hammerEffect = "Eff_item_hammer";

    void ForceStart() override;
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override;

    // Whether the hammer may act on the slot: an obstacle answers for itself; else a piece that is
    // neither a bring-down object nor a candy chip.
    static bool CanHammer(const Slot* slot);

private:
    engine::Routine UseMagicHammer();
    engine::Routine Act(Slot* slot);
    // The obstacle's answer to the hammer: a candy factory spews, a slime parent or pastry bag is hit.
    static void ProcessWorkingBlock(Slot* slot);
};
