/*
 * Gives bounds-checked access to a line's points and hands them to the shared strip drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/DrawContext.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
    SceneChanges::MarkDrawing();
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::Render(DrawContext& ctx) {
    // World points need only the camera's matrix; local ones also go through this object's
    // transform, so the line then moves with it.
    DrawStrip(ctx, useWorldSpace_ ? ctx.worldToPixel : ctx.LocalToPixel(*transform()), positions_, loop_);
}

}  // namespace engine
