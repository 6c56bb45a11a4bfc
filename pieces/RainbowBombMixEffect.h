#pragma once
// A rainbow bomb with a bomb or a line bomb: every plain piece of one colour becomes that special
// piece, 0.1 s apart, then every special piece of that kind on the board goes off, 0.1 s apart.
// The three effect objects differ only in the power they give (template data).
#include <vector>

#include "engine/core/Object.h"
#include "level/Powerup.h"
#include "pieces/RainbowUseMixEffect.h"

class RainbowBombMixEffect : public RainbowUseMixEffect {
public:
    // SimpleBomb, ColorHBomb or ColorVBomb (a line bomb drawn again per piece), or CandyChip.
    Powerup targetBomb = Powerup::SimpleBomb;

    void StartMixEffect() override;

    // The holders of the plain pieces to convert, in board order: colour targetId, or with -1 the
    // colour with most plain pieces (none when the board has none).
    static std::vector<engine::Ref<SlotForChip>> HoldersToConvert(int targetId);
    // The holders of the pieces of the kind the power makes, in board order.
    static std::vector<engine::Ref<SlotForChip>> HoldersToSetOff(Powerup power);

private:
    engine::Routine MixRoutine();
};
