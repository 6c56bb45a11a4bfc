#pragma once
// The base of the renderers that draw a strip along points (lines and trails): its width and
// colour blend from start to end along its length.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class StripRenderer : public Renderer {
public:
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) {
        startWidth_ = w;
        SceneChanges::MarkDrawing();
    }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) {
        endWidth_ = w;
        SceneChanges::MarkDrawing();
    }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) {
        widthMultiplier_ = m;
        SceneChanges::MarkDrawing();
    }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) {
        startColor_ = c;
        SceneChanges::MarkDrawing();
    }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) {
        endColor_ = c;
        SceneChanges::MarkDrawing();
    }

protected:
    StripRenderer(float endWidth, Color endColor) : endWidth_(endWidth), endColor_(endColor) {}
    // Draws the strip through the points, mapped to pixels by toPixel.
    void DrawStrip(DrawContext& ctx, const Affine2D& toPixel, const std::vector<Vector3>& points, bool loop) const;

private:
    float startWidth_ = 1, endWidth_ = 1, widthMultiplier_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
};

}  // namespace engine
