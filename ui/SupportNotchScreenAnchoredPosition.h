#pragma once
// Keeps the anchored position its object starts with; on a notched screen its y would become
// yPosition (no device here reports a notch).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SupportNotchScreenAnchoredPosition : public engine::Component {
public:
    bool SupportOrientation = false;
    float yPosition = 0;
    engine::Vector2 orgAnchoredPosition{};
    bool isNotchScreen = false;
    bool isPortraitView = false;

    void Start() override;
    // The anchored position's y becomes yPosition; x stays.
    void SetPosition();
};
