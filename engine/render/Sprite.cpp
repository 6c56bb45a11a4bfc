/*
 * Builds sprites and works out their bounds and texture coordinates on demand from the stored
 * texel rectangle, pivot and scale.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    // Read the name before the next line moves the texture pointer away.
    if (texture) sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // size() divides by this value, so zero and negative input become 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    const Rect rect = texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::localBounds() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
    // Without a usable texture size the division below would be by zero, so the full range is
    // returned.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    const float w = float(texture_->width()), h = float(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
