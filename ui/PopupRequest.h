#pragma once
// What a popup opened by kind through the UI manager is given: how it opens (as the popup
// manager's Open takes it) and what it shows. Each popup reads the fields it shows.
#include <functional>

#include "level/BoosterType.h"

struct PopupRequest {
    bool enableBackCloseButton = true;
    std::function<void()> onClose;
    std::function<void()> onOK;
    std::function<void()> onNegative;
    bool enableOverlapPopup = false;
    bool disableBackKey = false;
    bool enableBlocking = true;

    // The level it is about (its gid), the score and stars reached in it.
    int level = 0;
    int score = 0;
    int stars = 0;
    // The tutorial card's number.
    int tutorial = -1;
    BoosterType booster = BoosterType::NONE;
    // The life shop was opened for want of a life.
    bool needLife = false;
};
