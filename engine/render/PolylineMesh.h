#pragma once
// The triangles of a strip along a polyline (in framebuffer pixels), with a width and a
// colour per point and mitred joins (limited, so sharp turns do not spike).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

struct DrawContext;

class PolylineMesh {
public:
    struct Point {
        Vector2 position;
        float width;
        Color color;
    };
    static void Append(std::vector<RenderVertex>& out, const std::vector<Point>& points, bool loop);

    // Draws a line through the points (mapped to pixels by toPixel) whose width (in units) and
    // colour blend from start to end along its length.
    static void Draw(DrawContext& ctx, const Affine2D& toPixel, const std::vector<Vector3>& points, float startWidth,
                     float endWidth, Color startColor, Color endColor, bool loop);
};

}  // namespace engine
