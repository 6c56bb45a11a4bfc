#pragma once
// What the two line-bomb boosters share: selected with their button, they put a line bomb of the
// tapped piece's colour into the slot and set it off.
#include "play/Booster.h"

class BoosterLineBomb : public Booster {
public:
    void UseBooster(bool isTutorial) override;
    void CancelBooster() override;

    // The colour of the bomb: the tapped piece's own (a piece without one gives red); with an
    // obstacle or no piece, red.
    static int BombColour(const Slot* slot);

protected:
    explicit BoosterLineBomb(bool horizontal) : horizontal_(horizontal) {}

private:
    engine::Routine UseCandyPack();
    engine::Routine Act(Slot* slot);
    bool horizontal_;
};
