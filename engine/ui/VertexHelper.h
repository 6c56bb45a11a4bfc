#pragma once
// The vertices of a UI graphic while mesh effects work on them: a triangle list in the graphic's
// local units. A text gives six vertices per glyph quad, upper left, upper right, lower right,
// lower right, lower left, upper left, each carrying its glyph texture.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
    const Texture* texture = nullptr;
};

class VertexHelper {
public:
    std::size_t currentVertCount() const { return vertices_.size(); }
    void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream = vertices_; }
    void Clear() { vertices_.clear(); }
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    }
    const std::vector<UIVertex>& vertices() const { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
};

}  // namespace engine
