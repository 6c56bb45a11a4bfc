#pragma once
// The coin shop. Until the shops come it is a neutral window: its name, a line saying it comes in
// a later version, and a close button; it sells and grants nothing.
#include "ui/Popup.h"

class PopupShopCoin : public Popup {};
