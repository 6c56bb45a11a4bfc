#pragma once
// Sets the scale factor of the root canvas on its object from the screen size. With
// ScaleWithScreenSize the canvas is laid out at the reference resolution and scaled to the
// screen, matching its width (0), its height (1) or a blend of both in between.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class CanvasScaler : public Component {
public:
    ENGINE_NESTED_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize)
    ENGINE_NESTED_ENUM(ScreenMatchMode, int, MatchWidthOrHeight = 0, Expand, Shrink)

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { SetLayoutProperty(uiScaleMode_, mode); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { SetLayoutProperty(referenceResolution_, r); }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { SetLayoutProperty(screenMatchMode_, m); }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { SetLayoutProperty(matchWidthOrHeight_, Mathf::Clamp01(m)); }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { SetLayoutProperty(scaleFactor_, f > 0 ? f : 1.0f); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { SetLayoutProperty(referencePixelsPerUnit_, ppu); }

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies the factor to the canvas on this object.
    void Handle();

    void OnEnable() override { Handle(); }

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{720, 1280};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
