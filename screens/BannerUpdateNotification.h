#pragma once
// The update notice: its button opens the game's own store page.
#include "screens/Banner.h"

class BannerUpdateNotification : public Banner {
public:
    void CloseBanner() override { Banner::CloseBanner(); }
    void PressGoToMarketButton();
};
