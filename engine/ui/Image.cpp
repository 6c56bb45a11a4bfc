/*
 * Turns a sprite, or a plain rectangle without one, into vertices and draws them. Render chooses
 * between nine slices, a cut quad, a radial fan and a full quad, all gathered in one buffer and
 * drawn with one state. pixelsPerUnit is the shared scale behind native size, sliced borders and
 * layout sizes, so a change there moves all of them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The point where a ray from the centre of the square [-1, 1]² at this angle leaves it.
Vector2 SquareEdge(float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger part pushes the point from the circle out to the square: 45 degrees
    // gives (1, 1). The larger part is at least about 0.7, so it is never zero.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

// A radial fill as a fan around the centre, in the square [-1, 1]².
std::vector<Vector2> RadialFan(float amount, int origin, bool clockwise) {
    static const float kStart[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    // Each point is kept with the angle travelled from the start in the fill direction, so one
    // ascending sort gives the outline order for both directions.
    std::vector<std::pair<float, Vector2>> edge{{0.0f, SquareEdge(start)}};
    // Corners inside the sweep must be added, or the outline would cut straight across them. Half
    // a clockwise fill from the bottom passes 225 degrees after 45 and 135 degrees after 135,
    // which gives the left half.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float rel = std::fmod((corner - start) * dir, 360.0f);
        if (rel < 0) rel += 360.0f;
        // A corner exactly at the start or end is already there as an end point.
        if (rel > 0 && rel < sweep) edge.push_back({rel, SquareEdge(corner)});
    }
    edge.push_back({sweep, SquareEdge(start + dir * sweep)});
    std::sort(edge.begin(), edge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> fan{{0, 0}};
    for (const auto& e : edge) fan.push_back(e.second);
    return fan;
}

}  // namespace

float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 on a canvas with reference 100 gives 2, so 64 texels cover 32 canvas units.
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors are brought together first, so the size delta stands for the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite_->rect().width / ppu, sprite_->rect().height / ppu});
}

Rect Image::DrawnRect(const Rect& r) const {
    // Also keeps the divisions below from a zero height.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height == 0) return r;
    const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    const float rectAspect = r.width / r.height;
    Rect out = r;
    // Shrinks the side with room to spare, and the pivot shares out the rest: a 200 by 100 sprite
    // in a 100 by 100 rectangle gets height 50, raised by 25 at pivot 0.5.
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) * rectTransform()->pivot().y;
    } else {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) * rectTransform()->pivot().x;
    }
    return out;
}

void Image::Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color color = DrawColor(groupAlpha);
    if (color.a <= 0) return;
    // Keeps its capacity between calls, one buffer per thread, so it must be cleared before use.
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    const Affine2D m = ctx.LocalToPixel(*rt);
    const Rect r = rt->rect();
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    if (type_ == Type::Sliced && sprite_ && !sprite_->border().empty()) {
        // The inverse scale turns border texels into canvas units. A sliced sprite without a
        // border is drawn as a plain quad below.
        SpriteMesh::AppendSliced(vertices, m, r, *sprite_, color, 1.0f / pixelsPerUnit(), fillCenter_);
    } else if (type_ == Type::Filled && fillAmount_ < 1) {
        const Rect dr = DrawnRect(r);
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
            // Rectangle and texture are cut by the same fraction at the same end, so the sprite is
            // uncovered rather than squeezed.
            Rect part = dr, partUv = uv;
            const bool fromEnd = fillOrigin_ == 1;
            if (fillMethod_ == FillMethod::Horizontal) {
                part.width = dr.width * fillAmount_;
                partUv.width = uv.width * fillAmount_;
                if (fromEnd) {
                    part.x = dr.xMax() - part.width;
                    partUv.x = uv.xMax() - partUv.width;
                }
            } else {
                part.height = dr.height * fillAmount_;
                partUv.height = uv.height * fillAmount_;
                if (fromEnd) {
                    part.y = dr.yMax() - part.height;
                    partUv.y = uv.yMax() - partUv.height;
                }
            }
            SpriteMesh::AppendQuad(vertices, m, part, partUv, color);
        } else {
            std::vector<Vector2> fan = RadialFan(fillAmount_, fillOrigin_, fillClockwise_);
            const Vector2 c = dr.center();
            // The fan's square is 2 wide, hence the half sizes.
            for (Vector2& p : fan) p = {c.x + p.x * dr.width * 0.5f, c.y + p.y * dr.height * 0.5f};
            SpriteMesh::AppendPolygon(vertices, m, fan.data(), fan.size(), dr, uv, color);
        }
    } else {
        SpriteMesh::AppendQuad(vertices, m, DrawnRect(r), uv, color);
    }
    DrawState state = SpriteMesh::StateFor(sprite_.get(), ctx);
    // Taken from the caller, so the image obeys the stencil setup it is drawn under.
    state.stencil = base.stencil;
    state.stencilRef = base.stencilRef;
    state.colorWrite = base.colorWrite;
    SpriteMesh::Draw(ctx, vertices, state);
}

float Image::minWidth() const {
    // Borders of 10 and 10 texels at scale 2 need 10 units. The 0 for other types still counts as
    // an opinion; only negative values do not.
    if (type_ == Type::Sliced && sprite_) return (sprite_->border().left + sprite_->border().right) / pixelsPerUnit();
    return 0;
}
float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0;
}
float Image::minHeight() const {
    if (type_ == Type::Sliced && sprite_) return (sprite_->border().bottom + sprite_->border().top) / pixelsPerUnit();
    return 0;
}
float Image::preferredHeight() const {
    // Uses the same scale as the width, so the preferred size keeps the sprite's proportions.
    return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0;
}

}  // namespace engine
