#pragma once
// What a renderer or a UI graphic needs to draw itself: the target, the map from world units
// to framebuffer pixels of the camera (or overlay canvas) being drawn, and the mask state.
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class Camera;

struct DrawContext {
    SoftwareRenderer* target = nullptr;
    Affine2D worldToPixel;
    const Camera* camera = nullptr;  // null for screen-space overlay canvases
    std::uint8_t stencilRef = 0;     // nesting depth of the open stencil masks

    Affine2D LocalToPixel(const Transform& t) const { return worldToPixel * t.localToWorldMatrix(); }
    // The pixels one unit spans under the map (the square root of its area scale).
    static float PixelScale(const Affine2D& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }
    // The state of a plain draw inside the open masks (untextured until a texture is set).
    DrawState plainState() const {
        DrawState state;
        state.stencil = stencilRef > 0 ? StencilMode::Test : StencilMode::Off;
        state.stencilRef = stencilRef;
        return state;
    }
};

}  // namespace engine
