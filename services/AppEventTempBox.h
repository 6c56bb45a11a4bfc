#pragma once
// The analytics scratch record of the process. Only the fields written so far are declared.
#include "services/AppEventManager.h"

class AppEventTempBox {
public:
    AppEventManager::AdAccessedBy adAccessedBy = AppEventManager::AdAccessedBy::Etc;
    // On the level's first move: 0, then 1 when the swap is the board's tutorial move, -1 when not.
    int didAreaTutorialPlay = 0;
    // Swaps that made no line.
    int GameUnMatchedMoveBlockCount = 0;
    int UsedMoveCount = 0;
    // Special pieces made by the player's own swaps.
    int howManyMakeBlock3x3 = 0;
    int howManyMakeBlock4x1 = 0;
    int howManyMakeBlock5x1 = 0;
};
