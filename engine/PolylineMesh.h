#pragma once
// The triangles of a strip along a polyline (in framebuffer pixels), with a width and a
// colour per point and mitred joins (limited, so sharp turns do not spike).
#include <vector>

#include "engine/Math.h"
#include "engine/SoftwareRenderer.h"

namespace engine {

class PolylineMesh {
public:
    struct Point {
        Vector2 position;
        float width;
        Color color;
    };
    static void Append(std::vector<RenderVertex>& out, const std::vector<Point>& points, bool loop);
};

}  // namespace engine
