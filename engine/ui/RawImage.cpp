/*
 * Draws one textured quad over the element's rectangle, and can size that rectangle to the
 * texture. Without a texture the quad is still drawn, in the plain colour.
 */
#include "engine/ui/RawImage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Brings the anchors together so that sizeDelta becomes the whole size. A texture 256 wide
    // with a uvRect width of 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) {
    RectTransform* rt = rectTransform();
    const Color color = DrawColor(groupAlpha);
    if (!rt || color.a <= 0) return;
    // Kept between calls to reuse its memory, one per thread; it must be cleared before each quad.
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    SpriteMesh::AppendQuad(vertices, ctx.LocalToPixel(*rt), rt->rect(), uvRect_, color);
    DrawState state = base;
    state.texture = texture_.get();
    if (texture_) state.filter = texture_->filterMode();
    SpriteMesh::Draw(ctx, vertices, state);
}

}  // namespace engine
