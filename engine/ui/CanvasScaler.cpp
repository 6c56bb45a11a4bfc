/*
 * Works out a scale factor from the screen and hands it to the root canvas on the same object,
 * which reads it when it fits its rectangle.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Sizes of zero or less would break the division or the logarithms, so they give the neutral
    // factor 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float w = screen.x / referenceResolution_.x, h = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        default: {
            // Blended in log space, so that 0.5 halfway between a doubled width and height is neutral.
            const float lw = std::log2(w), lh = std::log2(h);
            // With w 2, h 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, giving factor 1; a
            // plain average would give 1.25.
            return std::pow(2.0f, Mathf::Lerp(lw, lh, matchWidthOrHeight_));
        }
    }
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor({float(Screen::width()), float(Screen::height())}));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace engine
