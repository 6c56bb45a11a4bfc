#pragma once
// The booster packs. The popup comes with the booster shops; the player's state stores which
// packs were bought by their kind's name.
#include "engine/core/EnumNames.h"
#include "ui/Popup.h"

class PopupBoosterPack : public Popup {
public:
    ENGINE_NESTED_ENUM(BoosterPackType, int, CandyPack = 0, Hammer = 1, HBomb = 2, VBomb = 3, Coin9Pack = 4,
                       ChristmasPack_1 = 5, ChristmasPack_2 = 6)
};
