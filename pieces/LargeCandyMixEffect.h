#pragma once
// The large candy of two candies; it comes with the candy. What the combination table calls of
// it is declared here.
#include "board/Side.h"
#include "pieces/BombMixEffect.h"

class Slot;

class LargeCandyMixEffect : public BombMixEffect {
public:
    void Rolling(Side sideDirection, Slot* slot, Slot* slotFrom);
};
