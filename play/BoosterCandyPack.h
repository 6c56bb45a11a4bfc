#pragma once
// The candy pack: selected with its button, it sets off the two-rainbow board-wide crush from the
// slot the player taps.
#include <string>

#include "play/Booster.h"

class Chip;

class BoosterCandyPack : public Booster {
public:
    // The candy-pack effect template.
    std::string candyPackEffect = "Eff_item_candypack_bomb";

    void ForceStart() override;
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override;

    // Empties the slot for an action: an obstacle is crushed and the piece under it set aside; a
    // bring-down object is set aside; any other piece is destroyed. The piece set aside, or none;
    // colour gets the destroyed piece's colour (0 for none or no colour).
    static engine::Ref<Chip> ClearSlot(Slot* slot, int* colour);
    // Puts a piece set aside back into its slot, unless another live piece has come into it.
    static void PutBack(Slot* slot, const engine::Ref<Chip>& chip);

private:
    engine::Routine UseCandyPack();
    engine::Routine Act(Slot* slot);
};
