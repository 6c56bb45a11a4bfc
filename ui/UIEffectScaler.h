#pragma once
// Scales the particle effects shown inside the interface to the screen's shape: every active
// particle system on its object and below gets the uniform scale (W * 960) / (H * 640), W and H
// the shorter and the longer side of the screen, each time it is enabled.
#include "engine/core/Component.h"

class UIEffectScaler : public engine::Component {
public:
    void OnEnable() override;

    // The scale for a screen of width by height pixels (either orientation).
    static float ScaleFor(int width, int height);
};
