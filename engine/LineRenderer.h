#pragma once
// A line through a list of points, its width and colour blended from start to end along its
// length. Points are world positions, or local ones when useWorldSpace is off.
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    // Out-of-range indices are ignored (and read as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }

    void Render(DrawContext& ctx) override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1, endWidth_ = 1, widthMultiplier_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
