#pragma once
// Fits the play camera to the window's orientation: the portrait view height in portrait, a
// shorter one in landscape, so that the board fits the screen either way.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

ENGINE_ENUM(DeviceOrientation, int, Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
            LandscapeRight = 4, FaceUp = 5, FaceDown = 6)

class RotationCheckGameCamera : public engine::Component {
public:
    // The play scene's portrait camera size, and the landscape one in the same ratio.
    static constexpr float PortraitSize = 640.0f;
    static constexpr float LandscapeSize = 640.0f * 3.4f / 5.7f;

    // From the window: portrait when at least as high as wide, else landscape left.
    static DeviceOrientation CurrentOrientation();
    // The camera size after one check: portrait-like orientations give the portrait size, the
    // landscape ones turn the portrait size into the landscape size, anything else keeps it.
    static float NextSize(float size, DeviceOrientation orientation);

    // Checks only when the window's size changed since the last frame.
    void Update() override;

private:
    int width_ = -1;
    int height_ = -1;
};
