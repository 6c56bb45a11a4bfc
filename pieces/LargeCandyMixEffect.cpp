#include "pieces/LargeCandyMixEffect.h"

void LargeCandyMixEffect::Rolling(Side, Slot*, Slot*) {}
