#pragma once
// The mark of a bring-down exit cell: like the entry's, its scene-data tweens restart as its idle
// animation.
#include "pieces/AnimationBringdownEntry.h"

class AnimationBringdownExit : public AnimationBringdownEntry {};
