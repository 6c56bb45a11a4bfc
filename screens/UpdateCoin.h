#pragma once
// The coin counter: the player's coins, frozen while UIManager::holdOnUpdateCoin is set.
#include "screens/UpdateCounterBase.h"

class UpdateCoin : public UpdateCounterBase {
public:
    void LateUpdate() override;
};
