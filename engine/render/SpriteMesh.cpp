/*
 * Turns rectangles and convex polygons into plain triangle lists in pixel space. The Append
 * functions add to the caller's vector without clearing it, so several shapes can go into one draw
 * call. Simple and sliced sprites both end up in AppendQuad, while polygons build their own fan.
 * StateFor supplies the matching texture state, and Draw passes both on to the context's target.
 */
#include "engine/render/SpriteMesh.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
RenderVertex Vertex(const Affine2D& m, float x, float y, float u, float v, Color c) {
    const Vector3 p = m.Apply({x, y, 0});
    return {p.x, p.y, u, v, c};
}
}  // namespace

void SpriteMesh::AppendQuad(std::vector<RenderVertex>& out, const Affine2D& m, const Rect& local, const Rect& uv,
                            Color color) {
    // Empty rectangles add nothing, which lets AppendSliced pass cells of zero width or height
    // without checking them.
    if (local.width == 0 || local.height == 0) return;
    const RenderVertex bl = Vertex(m, local.xMin(), local.yMin(), uv.xMin(), uv.yMin(), color);
    const RenderVertex br = Vertex(m, local.xMax(), local.yMin(), uv.xMax(), uv.yMin(), color);
    const RenderVertex tr = Vertex(m, local.xMax(), local.yMax(), uv.xMax(), uv.yMax(), color);
    const RenderVertex tl = Vertex(m, local.xMin(), local.yMax(), uv.xMin(), uv.yMax(), color);
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

void SpriteMesh::AppendSimple(std::vector<RenderVertex>& out, const Affine2D& m, const Rect& local,
                              const Sprite* sprite, Color color, bool flipX, bool flipY) {
    Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    // Mirroring starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5.
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    AppendQuad(out, m, local, uv, color);
}

void SpriteMesh::AppendSliced(std::vector<RenderVertex>& out, const Affine2D& m, const Rect& local,
                              const Sprite& sprite, Color color, float borderScale, bool fillCenter) {
    const SpriteBorder b = sprite.border();
    const Rect uv = sprite.uvRect();
    const Rect px = sprite.rect();
    // Borders in local units, shrunk evenly when the rectangle is smaller than both together.
    float l = b.left * borderScale, r = b.right * borderScale, bo = b.bottom * borderScale, t = b.top * borderScale;
    const float w = std::fabs(local.width), h = std::fabs(local.height);
    // With borders of 30 and 10 in a width of 20, k is 0.5, so they become 15 and 5 and the middle
    // column has no width left.
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > h && bo + t > 0) {
        const float k = h / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {local.xMin(), local.xMin() + l, local.xMax() - r, local.xMax()};
    const float ys[4] = {local.yMin(), local.yMin() + bo, local.yMax() - t, local.yMax()};
    // Texture cuts use the unscaled border in texels, so a shrunken border squeezes its picture
    // instead of cropping it. A left border of 8 in a 32 texel rectangle takes a quarter of the uv
    // width.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * (b.left / px.width),
                         uv.xMax() - uv.width * (b.right / px.width), uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * (b.bottom / px.height),
                         uv.yMax() - uv.height * (b.top / px.height), uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            AppendQuad(out, m, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                       Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), color);
        }
    }
}

void SpriteMesh::AppendPolygon(std::vector<RenderVertex>& out, const Affine2D& m, const Vector2* points,
                               std::size_t count, const Rect& local, const Rect& uv, Color color) {
    // Fewer than three points make no triangle, and a zero extent would be a divisor in the lambda
    // below.
    if (count < 3 || local.width == 0 || local.height == 0) return;
    auto vertex = [&](Vector2 p) {
        const float fu = (p.x - local.x) / local.width, fv = (p.y - local.y) / local.height;
        return Vertex(m, p.x, p.y, uv.x + fu * uv.width, uv.y + fv * uv.height, color);
    };
    const RenderVertex first = vertex(points[0]);
    // A fan of n points gives n - 2 triangles: five points give (0,1,2), (0,2,3) and (0,3,4).
    for (std::size_t i = 1; i + 1 < count; ++i)
        out.insert(out.end(), {first, vertex(points[i]), vertex(points[i + 1])});
}

DrawState SpriteMesh::StateFor(const Sprite* sprite, const DrawContext& ctx) {
    DrawState state = ctx.plainState();
    if (!sprite || !sprite->texture()) return state;
    const Texture* tex = sprite->texture().get();
    state.texture = tex;
    state.filter = tex->filterMode();
    const Rect r = sprite->rect();
    // Rounds outward so that partly covered edge texels stay available: 1.5 to 3.2 becomes 1 to 4.
    state.sampleClamp = {static_cast<int>(std::floor(r.xMin())), static_cast<int>(std::floor(r.yMin())),
                         static_cast<int>(std::ceil(r.xMax())), static_cast<int>(std::ceil(r.yMax()))};
    return state;
}

void SpriteMesh::Draw(const DrawContext& ctx, const std::vector<RenderVertex>& vertices, const DrawState& state) {
    if (ctx.target && !vertices.empty()) ctx.target->DrawTriangles(vertices, state);
}

}  // namespace engine
