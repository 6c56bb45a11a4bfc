/*
 * Builds a coloured ribbon of triangles around a chain of points. Draw converts the points to
 * pixels, spreads width and colour by distance travelled, and passes them to Append. Append finds
 * a left and a right edge point at each joint and fills every segment with two triangles.
 * Neighbouring segments share those edge points, so the ribbon has no gaps at its bends.
 */
#include "engine/render/PolylineMesh.h"

#include <cmath>

#include "engine/render/DrawContext.h"

namespace engine {

void PolylineMesh::Append(std::vector<RenderVertex>& out, const std::vector<Point>& input, bool loop) {
    // Repeated points have no direction.
    std::vector<Point> pts;
    for (const Point& p : input)
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-6f) pts.push_back(p);
    // Closes the loop by repeating the first point, unless the chain already ends there.
    if (loop && pts.size() > 2 && (pts.front().position - pts.back().position).sqrMagnitude() > 1e-6f)
        pts.push_back(pts.front());
    const std::size_t n = pts.size();
    if (n < 2) return;
    // The count includes the repeated point, so a triangle has 4; anything shorter is drawn open.
    const bool closed = loop && n > 3;
    std::vector<Vector2> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 dirIn, dirOut;
        if (i > 0) dirIn = (pts[i].position - pts[i - 1].position).normalized();
        if (i + 1 < n) dirOut = (pts[i + 1].position - pts[i].position).normalized();
        // The first and last points coincide, so both take the directions on either side of the
        // seam and get matching edges.
        if (closed && (i == 0 || i + 1 == n)) {
            dirIn = (pts[n - 1].position - pts[n - 2].position).normalized();
            dirOut = (pts[1].position - pts[0].position).normalized();
        }
        if (i == 0 && !closed) dirIn = dirOut;
        if (i + 1 == n && !closed) dirOut = dirIn;
        const Vector2 nIn(-dirIn.y, dirIn.x), nOut(-dirOut.y, dirOut.x);
        Vector2 miter = (nIn + nOut).normalized();
        // In a full reversal the two normals cancel out, leaving no miter direction.
        if (miter == Vector2::zero()) miter = nOut;
        // The miter grows as 1 / cos(half the turn); capped at twice the half width.
        const float cosHalf = Vector2::Dot(miter, nOut);
        // For a right-angle turn cosHalf is about 0.707, so width 4 gives 2.83 instead of 2. The
        // cap takes hold beyond 120 degrees.
        const float length = std::min(1.0f / std::max(cosHalf, 0.5f), 2.0f) * pts[i].width * 0.5f;
        left[i] = pts[i].position + miter * length;
        right[i] = pts[i].position - miter * length;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const RenderVertex a{left[i].x, left[i].y, 0, 0, pts[i].color};
        const RenderVertex b{right[i].x, right[i].y, 0, 0, pts[i].color};
        const RenderVertex c{right[i + 1].x, right[i + 1].y, 0, 0, pts[i + 1].color};
        const RenderVertex d{left[i + 1].x, left[i + 1].y, 0, 0, pts[i + 1].color};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void PolylineMesh::Draw(DrawContext& ctx, const Affine2D& toPixel, const std::vector<Vector3>& chain, float startWidth,
                        float endWidth, Color startColor, Color endColor, bool loop) {
    if (chain.size() < 2 || !ctx.target) return;
    std::vector<float> along(chain.size(), 0);
    for (std::size_t i = 1; i < chain.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(chain[i], chain[i - 1]);
    // Avoids dividing by zero when all points coincide.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    const float pixelScale = DrawContext::PixelScale(toPixel);
    std::vector<Point> points;
    points.reserve(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Blends by length, not by index: points at 0, 1 and 4 get t = 0, 0.25 and 1. A loop's
        // closing segment lies outside this and blends from the end values back to the start.
        const float t = along[i] / total;
        const Vector3 p = toPixel.Apply(chain[i]);
        points.push_back(
            {{p.x, p.y}, Mathf::Lerp(startWidth, endWidth, t) * pixelScale, Color::Lerp(startColor, endColor, t)});
    }
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    Append(vertices, points, loop);
    ctx.target->DrawTriangles(vertices, ctx.plainState());
}

}  // namespace engine
