/*
 * Draws one sprite by building its vertices in local space, mapping them to pixels and submitting
 * them with the sprite's texture state. localBounds decides the covered rectangle for both the
 * simple and the sliced path.
 */
#include "engine/render/SpriteRenderer.h"

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Sliced || !sprite_) return size_;
    return sprite_->size();
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localBounds();
    const Vector2 p = sprite_->pivot();
    return {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
}

void SpriteRenderer::Render(DrawContext& ctx) {
    if (!sprite_ || color_.a <= 0) return;
    // Reused by later calls on the same thread, so it must be cleared first.
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    const Affine2D m = ctx.LocalToPixel(*transform());
    const Rect local = localBounds();
    // Sliced sprites ignore the flips: their border would land on the wrong side.
    if (drawMode_ == SpriteDrawMode::Sliced && !sprite_->border().empty()) {
        // One over pixelsPerUnit turns border texels into local units: 20 texels at 100 per unit
        // are 0.2.
        SpriteMesh::AppendSliced(vertices, m, local, *sprite_, color_, 1.0f / sprite_->pixelsPerUnit());
    } else {
        SpriteMesh::AppendSimple(vertices, m, local, sprite_.get(), color_, flipX_, flipY_);
    }
    SpriteMesh::Draw(ctx, vertices, SpriteMesh::StateFor(sprite_.get(), ctx));
}

}  // namespace engine
