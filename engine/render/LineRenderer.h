#pragma once
// A line through a list of points, its width and colour blended from start to end along its
// length. Points are world positions, or local ones when useWorldSpace is off.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/StripRenderer.h"

namespace engine {

class LineRenderer : public StripRenderer {
public:
    LineRenderer() : StripRenderer(1, Color::white()) {}
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) {
        positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
        SceneChanges::MarkDrawing();
    }
    // Out-of-range indices are ignored (and read as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) {
        positions_ = std::move(positions);
        SceneChanges::MarkDrawing();
    }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) {
        useWorldSpace_ = w;
        SceneChanges::MarkDrawing();
    }
    bool loop() const { return loop_; }
    void SetLoop(bool l) {
        loop_ = l;
        SceneChanges::MarkDrawing();
    }

    void Render(DrawContext& ctx) override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
