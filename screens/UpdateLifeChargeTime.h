#pragma once
// The life-recharge counter: the time until the next life, or the "LIFE_FULL" text; in the play
// scene a pending life that fills the lives shows as full. Frozen while holdOnUpdateLife is set.
#include "screens/UpdateCounterBase.h"

class UpdateLifeChargeTime : public UpdateCounterBase {
public:
    void LateUpdate() override;
};
