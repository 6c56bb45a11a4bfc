#pragma once
// Draws a sprite at its transform, tinted by a colour, in the world.
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Simple: the sprite at its own size. Sliced: nine parts stretched to `size` (world units).
ENGINE_ENUM(SpriteDrawMode, int, Simple = 0, Sliced)

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        SceneChanges::MarkDrawing();
    }
    Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        SceneChanges::MarkDrawing();
    }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        SceneChanges::MarkDrawing();
    }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        SceneChanges::MarkDrawing();
    }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) {
        drawMode_ = mode;
        SceneChanges::MarkDrawing();
    }
    // The drawn size in local units: the sprite's own size unless sliced.
    Vector2 size() const;
    void SetSize(Vector2 size) {
        size_ = size;
        SceneChanges::MarkDrawing();
    }

    // The local rectangle the sprite covers.
    Rect localBounds() const;

    void Render(DrawContext& ctx) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace engine
