#pragma once
// The candy factory obstacle; it comes with the obstacles. What the combinations call of it is
// declared here.
#include "pieces/BlockInterface.h"
#include "play/Booster.h"

class CandyFactory : public BlockInterface {
public:
    // Spews candies as the booster does.
    void SpewCandyByBooster(Booster::BoosterType type);
};
