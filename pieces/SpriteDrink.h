#pragma once
// The carbonated-drink obstacle; it comes with the obstacles. What the combinations call of it is
// declared here.
#include "pieces/BlockInterface.h"

class SpriteDrink : public BlockInterface {
public:
    // Breaks the obstacle at once, whatever its level.
    void CrushByForce();
};
