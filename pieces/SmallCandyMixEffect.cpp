#include "pieces/SmallCandyMixEffect.h"

void SmallCandyMixEffect::Rolling(Side) {}

void SmallCandyMixEffect::CreateMix(Side) {}
