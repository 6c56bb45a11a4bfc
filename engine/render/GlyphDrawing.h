#pragma once
// Draws laid-out glyph quads, one draw per glyph texture.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextGenerator.h"

namespace engine {

struct DrawContext;

class GlyphDrawing {
public:
    // tint multiplies every glyph's colour.
    static void Draw(const DrawContext& ctx, const Affine2D& localToPixel, const std::vector<GlyphQuad>& quads,
                     Color tint, const DrawState& base);
    // A pixel size near the asked one from a short ladder, so that a scaling text does not
    // open a new face every frame.
    static float QuantizeScale(float scale, int fontSize);
};

}  // namespace engine
