/*
 * Sets the main camera's orthographic size to suit the window's orientation whenever the window
 * size changes. Update passes the camera's present size through NextSize and stores the result
 * back.
 */
#include "play/RotationCheckGameCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

DeviceOrientation RotationCheckGameCamera::CurrentOrientation() {
    return engine::Screen::height() >= engine::Screen::width() ? DeviceOrientation::Portrait
                                                               : DeviceOrientation::LandscapeLeft;
}

float RotationCheckGameCamera::NextSize(float size, DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
        case DeviceOrientation::FaceUp:
            return PortraitSize;
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight:
            // Only the exact portrait size is replaced: 640 becomes about 381.75, and another size
            // is left as it is.
            return size == PortraitSize ? LandscapeSize : size;
        default:
            return size;
    }
}

void RotationCheckGameCamera::Update() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The stored size starts at -1 by -1, so the first frame counts as a change.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (engine::Camera* camera = engine::Camera::main())
        camera->SetOrthographicSize(NextSize(camera->orthographicSize(), CurrentOrientation()));
}
