#pragma once
// The booster packs. The popup comes with the booster shops.
#include "player/BoosterPackType.h"
#include "ui/Popup.h"

class PopupBoosterPack : public Popup {
public:
    using BoosterPackType = ::BoosterPackType;
};
