/*
 * Passes the strip on to PolylineMesh, applying the multiplier to both end widths so that the
 * taper keeps its proportions.
 */
#include "engine/render/StripRenderer.h"

#include "engine/render/PolylineMesh.h"

namespace engine {

void StripRenderer::DrawStrip(DrawContext& ctx, const Affine2D& toPixel, const std::vector<Vector3>& points,
                              bool loop) const {
    PolylineMesh::Draw(ctx, toPixel, points, startWidth_ * widthMultiplier_, endWidth_ * widthMultiplier_, startColor_,
                       endColor_, loop);
}

}  // namespace engine
