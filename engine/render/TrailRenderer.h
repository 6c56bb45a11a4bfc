#pragma once
// A trail behind a moving object: a point is left every minVertexDistance the object moves
// and lives `time` seconds; width and colour blend from the head (start) to the tail (end).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/StripRenderer.h"

namespace engine {

class TrailRenderer : public StripRenderer {
public:
    TrailRenderer() : StripRenderer(0, Color::white().WithAlpha(0)) {}
    float time() const { return time_; }
    void SetTime(float seconds) {
        time_ = seconds;
        SceneChanges::MarkDrawing();
    }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) {
        minVertexDistance_ = d;
        SceneChanges::MarkDrawing();
    }
    // While off, no new points are left (the old ones still fade away).
    bool emitting() const { return emitting_; }
    void SetEmitting(bool e) {
        emitting_ = e;
        SceneChanges::MarkDrawing();
    }
    // Forgets every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void Render(DrawContext& ctx) override;

private:
    struct TrailPoint {
        Vector3 position;
        float time;
    };
    std::vector<TrailPoint> points_;  // oldest first
    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

}  // namespace engine
