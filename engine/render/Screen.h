#pragma once
// The size of the screen the game draws to: the window's drawable size, or headless a fixed
// resolution (540 × 960 unless set).
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part of the screen not covered by notches or rounded corners (the whole screen here).
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    // Headless: the new screen size. In a window: resizes the window.
    static void SetResolution(int width, int height);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace engine
