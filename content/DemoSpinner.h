#pragma once
// Turns its object and bobs it up and down, so the demo shows motion every frame.
#include "engine/Component.h"
#include "engine/Math.h"

namespace content {

class DemoSpinner : public engine::Component {
public:
    float degreesPerSecond = 90;
    float bobHeight = 12;
    float bobPeriod = 1.5f;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 origin_;
    float elapsed_ = 0;
};

}  // namespace content
