#pragma once
// The SDL window that shows the software renderer's framebuffer (through the window's own
// surface, updated only where the frame changed), portrait 540 × 960 by
// default and resizable. It pumps the SDL events in the Input phase: each goes to Input, and
// quit, focus, minimise and resize reach the engine and the screen size.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderSystem;
class SoftwareRenderer;
struct PixelRect;

class Window {
public:
    // Null (and an error logged) when no window can be opened.
    static std::unique_ptr<Window> Open(int width, int height, const std::string& title);
    // Whether a window can be shown at all: SDL opens a video device that shows something.
    // SDL's off-screen and dummy drivers do not count unless SDL_VIDEODRIVER asks for them;
    // with no DISPLAY and no WAYLAND_DISPLAY only a console (KMS/DRM) display is tried.
    // Nothing is logged; SDL's video is left as it was.
    static bool DisplayAvailable();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int drawableWidth() const;
    int drawableHeight() const;
    void SetSize(int width, int height);
    void PumpEvents(RenderSystem& system);
    // Copies the changed areas of the framebuffer to the window and shows them (all of it when
    // the window was resized, uncovered or restored; nothing when no area changed).
    void Present(const SoftwareRenderer& frame, const std::vector<PixelRect>& changed);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
