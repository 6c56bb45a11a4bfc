#pragma once
// On tall screens (height at least twice the width) the canvas scaler of its object takes
// matchWidthOrHeight instead of the match the scene gave it.
#include "engine/core/Component.h"

class SupportNotchScreenCanvasScaler : public engine::Component {
public:
    bool SupportOrientation = false;
    float matchWidthOrHeight = 0;
    float orgMathWidthOrHeight = 0;
    bool isNotchScreen = false;
    bool isPortraitView = false;

    void Start() override;
    void SetValue();

    // Whether a screen of width by height pixels counts as tall.
    static bool IsTallScreen(int width, int height);
};
