#pragma once
// Draws the frame: every enabled camera by depth (its renderers and camera canvases sorted by
// layer, order, distance and hierarchy), then the screen-space overlay canvases by sorting
// order. One per engine, created at first use (the first camera, renderer, canvas or
// screenshot, or the game executable at start); it hooks the Render phase, where it lays out
// the canvases every frame and, in a window, rasterises and presents the frame. Headless,
// frames are rasterised only when asked (a screenshot, RenderFrame, or SetRenderEveryFrame),
// through the very same path.
//
// Not headless, it opens the window and pumps its events in the Input phase.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class DrawSurfaceProvider;
class Window;
struct DrawContext;

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system of the running engine, created on first use.
    static RenderSystem& Get();
    // Null when none was created for the running engine.
    static RenderSystem* Find();

    // Rasterises the current state of the world into the framebuffer now.
    void RenderFrame();
    // True when the framebuffer holds the frame of the current frame count.
    bool renderedThisFrame() const;
    std::int64_t renderedFrame() const { return renderedFrame_; }
    const SoftwareRenderer& framebuffer() const { return target_; }

    // Headless, rasterise in every Render phase too (benchmarks, visual debugging).
    void SetRenderEveryFrame(bool every) { renderEveryFrame_ = every; }
    bool renderEveryFrame() const { return renderEveryFrame_; }

    int width() const { return width_; }
    int height() const { return height_; }
    void SetResolution(int width, int height);
    // An empty area means the whole screen.
    Rect safeArea() const { return safeArea_; }
    void SetSafeArea(const Rect& area) { safeArea_ = area; }
    // The window was resized by the user.
    void OnWindowResized(int width, int height);
    Window* window() const { return window_.get(); }

    // The UI layer lists its canvases through this (set when its first canvas is enabled).
    void SetSurfaceProvider(DrawSurfaceProvider* provider) { surfaces_ = provider; }

private:
    // What the first camera's drawing depends on besides its renderers.
    struct CameraCacheKey {
        Affine2D worldToPixel;
        Color clear;
        int width = 0;
        int height = 0;
        bool operator==(const CameraCacheKey& o) const {
            const Affine2D& a = worldToPixel;
            const Affine2D& b = o.worldToPixel;
            return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty &&
                   a.zScale == b.zScale && a.tz == b.tz && clear == o.clear && width == o.width && height == o.height;
        }
    };

    void OnRenderPhase();
    // Clears the first camera's view and draws its leading still renderers, from the cached
    // layer when it holds them; gives how many of sorted it drew.
    std::size_t DrawCachedLayer(const std::vector<Renderer*>& leading, DrawContext& ctx, Color clear,
                                const PixelRect& viewport);

    SoftwareRenderer target_;
    std::unique_ptr<Window> window_;
    DrawSurfaceProvider* surfaces_ = nullptr;
    int width_;
    int height_;
    Rect safeArea_;
    bool renderEveryFrame_ = false;
    std::int64_t renderedFrame_ = -1;
    // The render cache: the keys of last frame's leading renderers, and the layer of the ones
    // that were still then (the frame after its clear and their drawing).
    std::vector<RenderCacheKey> lastKeys_;
    CameraCacheKey lastCamera_;
    std::vector<RenderCacheKey> cachedKeys_;
    CameraCacheKey cachedCamera_;
    std::vector<std::uint32_t> cachedLayer_;
};

}  // namespace engine
