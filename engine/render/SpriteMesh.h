#pragma once
// Builds the triangles that show a sprite (whole, nine-sliced or partly filled) in a local
// rectangle, already mapped to framebuffer pixels. Shared by sprite renderers, UI images and
// particles.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct DrawContext;

class SpriteMesh {
public:
    // Two triangles covering local (in local units) that show the uv part of the texture.
    static void AppendQuad(std::vector<RenderVertex>& out, const Affine2D& localToPixel, const Rect& local,
                           const Rect& uv, Color color);
    // The sprite stretched over local; flips mirror the texture.
    static void AppendSimple(std::vector<RenderVertex>& out, const Affine2D& localToPixel, const Rect& local,
                             const Sprite* sprite, Color color, bool flipX = false, bool flipY = false);
    // Nine parts: the border keeps borderScale local units per texel, the middle stretches.
    static void AppendSliced(std::vector<RenderVertex>& out, const Affine2D& localToPixel, const Rect& local,
                             const Sprite& sprite, Color color, float borderScale, bool fillCenter = true);
    // A convex polygon in local units whose texture coordinates follow from its position
    // in local (mapped onto uv), as a fan from its first point.
    static void AppendPolygon(std::vector<RenderVertex>& out, const Affine2D& localToPixel, const Vector2* points,
                              std::size_t count, const Rect& local, const Rect& uv, Color color);

    // The state that samples the sprite's texture within its rectangle.
    static DrawState StateFor(const Sprite* sprite, const DrawContext& ctx);
    static void Draw(const DrawContext& ctx, const std::vector<RenderVertex>& vertices, const DrawState& state);
};

}  // namespace engine
