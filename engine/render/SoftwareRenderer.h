#pragma once
// Rasterises textured, tinted triangles into an RGBA framebuffer in memory: no display is
// needed, and the window only shows what this drew, so a screenshot equals the screen.
//
// Framebuffer coordinates are pixels with the origin at the top-left corner and y going down;
// pixel (x, y) covers [x, x+1) × [y, y+1) and is drawn when its centre lies inside a triangle
// (top-left rule, so triangles sharing an edge never draw a pixel twice). Colours are stored
// premultiplied, bytes r, g, b, a. A stencil byte per pixel lets masks clip to any shape.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A pixel rectangle [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct RenderVertex {
    float x = 0, y = 0;  // framebuffer pixels
    float u = 0, v = 0;  // texture coordinates, 0..1, v up
    Color color = Color::white();
};

// Off: draw. Test: draw only where the stencil equals stencilRef. Increment: where it equals
// stencilRef and the drawn pixel is not transparent, raise it to stencilRef + 1 (a mask
// opening). Decrement: undo an Increment (where it equals stencilRef + 1, back to stencilRef).
enum class StencilMode { Off, Test, Increment, Decrement };

struct DrawState {
    const Texture* texture = nullptr;
    FilterMode filter = FilterMode::Bilinear;
    // Texels that sampling may touch (an atlas cell); empty means the whole texture.
    PixelRect sampleClamp;
    StencilMode stencil = StencilMode::Off;
    std::uint8_t stencilRef = 0;
    bool colorWrite = true;
};

// One draw or clear kept by a recording: what it draws with, the clip it had, the pixels it
// may touch, and the owner (the renderer or UI graphic) that was drawing.
struct DrawCommand {
    const void* owner = nullptr;
    PixelRect bounds;  // within clip
    PixelRect clip;
    DrawState state;
    std::uint64_t textureVersion = 0;
    std::uint32_t first = 0;  // the vertices, three per triangle; none for a clear
    std::uint32_t count = 0;
    std::uint32_t clearPixel = 0;  // premultiplied, for a clear
};

class SoftwareRenderer {
public:
    SoftwareRenderer() = default;

    // Keeps the buffers when the size is unchanged.
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(Color color);
    void Clear(Color color, const PixelRect& area);
    void ClearStencil();
    void ClearStencil(const PixelRect& area);

    // Every draw is limited to the clip rectangle (the whole framebuffer after Resize).
    void SetClip(const PixelRect& clip);
    const PixelRect& clip() const { return clip_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    // Triangles, three vertices each.
    void DrawTriangles(const RenderVertex* vertices, std::size_t count, const DrawState& state);
    void DrawTriangles(const std::vector<RenderVertex>& vertices, const DrawState& state) {
        DrawTriangles(vertices.data(), vertices.size(), state);
    }
    // A convex quad given in order around its edge (drawn as two triangles).
    void DrawQuad(const RenderVertex (&quad)[4], const DrawState& state);
    // A segment of the given width with square ends.
    void DrawLine(Vector2 a, Vector2 b, float width, Color color);
    // A convex polygon, points in order around its edge.
    void FillConvexPolygon(const Vector2* points, std::size_t count, Color color);

    // The shortcuts of the common spans (axis-aligned sprites, whole texels, solid colours) are
    // taken unless switched off; they draw exactly what the general path draws.
    static void SetSpanShortcuts(bool on);

    // The pixel as a straight-alpha colour; clear outside the framebuffer.
    Color GetPixel(int x, int y) const;
    // Premultiplied pixels, top row first.
    const std::uint32_t* pixels() const { return color_.data(); }
    const std::uint8_t* stencil() const { return stencil_.data(); }
    // The colour pixels as a copy, and back (of the same size); the render cache keeps layers so.
    const std::vector<std::uint32_t>& colorBuffer() const { return color_; }
    void RestoreColor(const std::vector<std::uint32_t>& pixels) {
        if (pixels.size() == color_.size()) color_ = pixels;
    }

    // While recording, clears and draws are kept as commands (with the clip and owner of the
    // moment) instead of being rasterised; Replay rasterises, in order, the ones that touch an
    // area, each within its own clip and the area. A recording lasts until the next begins.
    void BeginRecording();
    void EndRecording() { recording_ = false; }
    bool recording() const { return recording_; }
    // The object whose drawing follows (commands are told apart by it).
    void SetOwner(const void* owner) { owner_ = owner; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<RenderVertex>& recordedVertices() const { return recorded_; }
    void Replay(const PixelRect& area) { Replay(*this, area); }
    // Replays commands [first, last) of a renderer's recording (of the same size) into this one.
    void Replay(const SoftwareRenderer& recording, const PixelRect& area, std::size_t first = 0,
                std::size_t last = static_cast<std::size_t>(-1));
    // Copies the colours of an area from a renderer of the same size.
    void CopyColor(const SoftwareRenderer& from, const PixelRect& area);

private:
    void Record(const RenderVertex* vertices, std::size_t count, const DrawState& state);
    void RasterTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const DrawState& state);

    int width_ = 0;
    int height_ = 0;
    PixelRect clip_;
    std::vector<std::uint32_t> color_;
    std::vector<std::uint8_t> stencil_;
    bool recording_ = false;
    const void* owner_ = nullptr;
    std::vector<DrawCommand> commands_;
    std::vector<RenderVertex> recorded_;
};

}  // namespace engine
