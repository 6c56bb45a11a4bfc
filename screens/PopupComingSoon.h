#pragma once
// A neutral window for what comes in a later version: a name, a line saying so and a close button.
// The rewarded advert shows it until the advert network exists.
#include "ui/Popup.h"

class PopupComingSoon : public Popup {};
