#pragma once
// A rectangle of a texture with a pivot and a size in world units (pixelsPerUnit texels make
// one unit). An optional border (in texels) marks the edges that stay unscaled when the
// sprite is drawn sliced (nine parts).
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
public:
    // rect in texels of the texture (origin bottom left); pivot normalised within the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Size in world units and the local rectangle it covers around its pivot.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Rect localBounds() const;
    // The rect as texture coordinates (0..1, v up).
    Rect uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
    std::string name_;
};

}  // namespace engine
