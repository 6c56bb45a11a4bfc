#pragma once
// The unlimited-life counter: the time left of the unlimited-life period, or "--:--".
#include "screens/UpdateCounterBase.h"

class UpdateInfinityLife : public UpdateCounterBase {
public:
    void LateUpdate() override;
};
