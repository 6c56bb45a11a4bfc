#pragma once
// Draws the frame: every enabled camera by depth (its renderers and camera canvases sorted by
// layer, order, distance and hierarchy), then the screen-space overlay canvases by sorting
// order. One per engine, created at first use (the first camera, renderer, canvas or
// screenshot, or the game executable at start); it hooks the Render phase, where it lays out
// the canvases every frame and, in a window, rasterises and presents the frame. Headless,
// frames are rasterised only when asked (a screenshot, RenderFrame, or SetRenderEveryFrame),
// through the very same path.
//
// A frame is drawn only where it changed: the frame's draws are recorded, each renderer's and
// UI graphic's run of draws is compared with the last frame's (its pixels' inputs and place,
// its order among the others), and only the areas of the runs that differ are rasterised
// again (and presented). A frame in which nothing drawable changed is not even recorded.
//
// Not headless, it opens the window and pumps its events in the Input phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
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

    // The parts of the framebuffer the last RenderFrame changed (what a window presents).
    const std::vector<PixelRect>& changedAreas() const { return changed_; }
    // The current state of the world drawn whole into a fresh framebuffer, leaving this
    // system's own framebuffer and what it knows of the last frame as they were.
    SoftwareRenderer RenderAfresh();

private:
    // One owner's run of commands in a recording, with what decides its pixels.
    struct DrawnItem {
        const void* owner = nullptr;
        std::uint32_t occurrence = 0;  // its runs before this one in the frame
        std::uint64_t hash = 0;
        PixelRect bounds;
        std::uint32_t endCommand = 0;  // one past its last command
        bool plain = true;             // colours only, no stencil
    };
    static bool SameItem(const DrawnItem& a, const DrawnItem& b);
    struct ItemKey {
        const void* owner;
        std::uint32_t occurrence;
        bool operator==(const ItemKey&) const = default;
    };
    struct ItemKeyHash {
        std::size_t operator()(const ItemKey& k) const {
            return std::hash<const void*>()(k.owner) ^ (std::size_t{k.occurrence} * 0x9e3779b97f4a7c15ull);
        }
    };
    // Changed areas are kept as the tiles of this many pixels they touch.
    static constexpr int kTile = 16;

    void OnRenderPhase();
    // Records the draws and clears of the frame into the renderer (sized to the screen).
    void Record(SoftwareRenderer& into);
    // The recording's runs, and the areas that differ from the last frame's (all of the screen
    // when whole); gives how many leading runs were drawn as in the last frame.
    std::size_t DiffWithLastFrame(bool whole);
    void AddChanged(const PixelRect& area);
    void MarkTiles(std::vector<std::uint8_t>& tiles, const PixelRect& area) const;
    // The marked tiles as few rectangles that do not overlap.
    void CollectAreas(const std::vector<std::uint8_t>& tiles, std::vector<PixelRect>& areas) const;
    // Brings the layer to the frame's still leading runs (drawing only where runs left or joined
    // it); gives how many leading runs of this frame it holds.
    std::size_t UpdateLayer(std::size_t still);
    // Draws the layer's stale tiles that touch the area again, from its runs (commands [0, first)).
    void RepairLayer(const PixelRect& area, std::size_t first);

    SoftwareRenderer target_;
    std::unique_ptr<Window> window_;
    DrawSurfaceProvider* surfaces_ = nullptr;
    int width_;
    int height_;
    Rect safeArea_;
    bool renderEveryFrame_ = false;
    std::int64_t renderedFrame_ = -1;
    // What the framebuffer shows: the scene's drawing counter it was drawn at, and its runs.
    bool drawnWhole_ = false;
    std::uint64_t drawnAt_ = 0;
    std::vector<DrawnItem> drawn_;
    std::vector<DrawnItem> items_;
    // The runs by owner and count, as (key, place in the frame), of this frame and the last.
    std::vector<std::pair<ItemKey, std::size_t>> byOwner_;
    std::vector<std::pair<ItemKey, std::size_t>> drawnByOwner_;
    std::vector<bool> kept_;
    std::vector<PixelRect> changed_;
    std::vector<std::uint8_t> tiles_;
    int tilesX_ = 0;
    int tilesY_ = 0;
    // The frame after its leading runs that settled (the clear, the background, the board's
    // tiles), and those runs: a changed area starts as a copy of it and draws on from there.
    SoftwareRenderer layer_;
    std::vector<DrawnItem> layerItems_;
    std::vector<std::uint8_t> layerTiles_;
    // The tiles where the layer does not hold its runs (runs that left it were there).
    std::vector<std::uint8_t> stale_;
    // What the runs did: the frame each appeared in and last changed in, and whether it changed
    // after settling in. A run joins the layer once unchanged for kSettled frames (1.5 s at 30), unless it
    // changed after its start: runs that move in play (pieces) would leave the layer again, and
    // leaving costs drawing the layer again where the runs after them are.
    struct RunHistory {
        std::uint64_t appeared = 0;
        std::uint64_t changed = 0;
        bool restless = false;
    };
    static constexpr std::uint64_t kSettled = 45;
    // The pixels of runs that join the layer in one frame (past the first run).
    static constexpr std::int64_t kGrowthPerFrame = 64 * 1024;
    bool SettledAt(const ItemKey& key, std::uint64_t frame) const;
    void NoteChange(const ItemKey& key, std::uint64_t frame);
    std::unordered_map<ItemKey, RunHistory, ItemKeyHash> history_;
};

}  // namespace engine
