#pragma once
// The effect of a rainbow bomb with a colour; it comes with the combinations.
#include "pieces/BombMixEffect.h"

class RainbowChipMixEffect : public BombMixEffect {};
