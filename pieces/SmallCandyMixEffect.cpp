#include "pieces/SmallCandyMixEffect.h"

void SmallCandyMixEffect::Rolling(Side) {}
