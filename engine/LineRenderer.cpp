/*
 * Keeps a line's points behind bounds-checked access and, when rendered, hands them to the
 * polyline drawer with the matrix that suits their space.
 */
#include "engine/LineRenderer.h"

#include "engine/DrawContext.h"
#include "engine/GameObject.h"
#include "engine/PolylineMesh.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::Render(DrawContext& ctx) {
    // The multiplier is applied here, so the stored widths stay as set.
    PolylineMesh::Draw(ctx, useWorldSpace_ ? ctx.worldToPixel : ctx.LocalToPixel(*transform()), positions_,
                       startWidth_ * widthMultiplier_, endWidth_ * widthMultiplier_, startColor_, endColor_, loop_);
}

}  // namespace engine
