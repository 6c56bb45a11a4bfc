/*
 * Opens an SDL window, feeds its events to the engine and copies the software renderer's frame
 * into the window's surface. Open starts SDL's video before anything else, and Impl's destructor
 * ends it. PumpEvents records in Impl whether the window is minimised or needs a full redraw, and
 * Present reads both to decide what to copy.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

// Defined here to keep SDL's types out of the header.
struct Window::Impl {
    SDL_Window* window = nullptr;
    bool minimised = false;
    // The whole frame is shown at the next present (the window was resized, uncovered or restored).
    bool showWhole = true;

    // The window goes before the video subsystem it belongs to. It may be null when Open failed
    // half-way.
    ~Impl() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Starts SDL's video on a device that shows something; false (and why) otherwise.
bool StartVideo(std::string& why) {
    const bool driverAsked = EnvironmentSet("SDL_VIDEODRIVER");
    // Without a desktop session only the console can show a window; trying the desktop drivers
    // would only print their own complaints before SDL settles for drawing off screen.
    if (!driverAsked && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    // SDL may fall back to a driver that shows nothing and still report success. Such a driver is
    // refused unless SDL_VIDEODRIVER was set, and the init above is undone to keep SDL's count
    // balanced.
    if (!driverAsked && (name == "offscreen" || name == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "only SDL's " + std::string(name) + " video driver is available";
        return false;
    }
    return true;
}

}  // namespace

bool Window::DisplayAvailable() {
    std::string why;
    if (!StartVideo(why)) return false;
    // SDL counts subsystem starts, so this undoes only the one made here and leaves an open
    // window's video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined where Impl is complete, as unique_ptr needs that to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title) {
    if (std::string why; !StartVideo(why)) {
        Debug::LogError("The window could not be opened: " + why);
        return nullptr;
    }
    // The window's surface as X11 (or the platform) gives it, not through a GL renderer: the
    // frame is drawn in memory already, and only its changed parts are sent.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Made only after StartVideo succeeded, because its destructor quits the video subsystem. From
    // here on, each early return cleans up through it.
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    // Asking for the surface now makes a window that cannot be drawn to fail in Open rather than
    // at the first Present.
    if (!impl->window || !SDL_GetWindowSurface(impl->window)) {
        Debug::LogError(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    // Pixels, not window coordinates; the two differ on high-density displays.
    SDL_GetWindowSizeInPixels(impl_->window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(impl_->window, &w, &h);
    return h;
}

// The new size comes back as a SIZE_CHANGED event, which PumpEvents passes to the render system.
void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(impl_->window, width, height);
}

void Window::PumpEvents(RenderSystem& system) {
    Engine& eng = Engine::Get();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            eng.RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    eng.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    eng.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    impl_->minimised = true;
                    eng.SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also sends RESTORED when a maximised window returns to its normal size,
                    // so the pause is ended only if minimising began it.
                    if (impl_->minimised) eng.SendApplicationPause(false);
                    impl_->minimised = false;
                    impl_->showWhole = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    impl_->showWhole = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    impl_->showWhole = true;
                    const int w = drawableWidth(), h = drawableHeight();
                    // A size with a zero side is not passed on.
                    if (w > 0 && h > 0) system.OnWindowResized(w, h);
                    break;
                }
                default:
                    break;
            }
        }
        // Screen size first, so that Input flips the pointer with the new height.
        Input::ProcessSdlEvent(&event);
    }
}

void Window::Present(const SoftwareRenderer& frame, const std::vector<PixelRect>& changed) {
    if (impl_->minimised) return;
    if (!impl_->showWhole && changed.empty()) return;
    // Fetched for each frame, since SDL invalidates the old surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(impl_->window);
    if (!surface) {
        Debug::LogError(std::string("The frame could not be shown: ") + SDL_GetError());
        return;
    }
    // Frame and surface can differ in size around a resize, so copying is limited to what both
    // contain.
    const PixelRect all{0, 0, std::min(frame.width(), surface->w), std::min(frame.height(), surface->h)};
    std::vector<SDL_Rect> rects;
    auto copy = [&](const PixelRect& area) {
        const PixelRect r = area.Intersect(all);
        if (r.empty()) return;
        // Rows are frame.width() pixels apart: in a frame 540 wide, an area at x0 = 10, y0 = 2
        // starts at pixel 1090. The surface's rows are pitch bytes apart, which can be more than
        // its width needs.
        const std::uint32_t* from = frame.pixels() + static_cast<std::size_t>(r.y0) * frame.width() + r.x0;
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(r.y0) * surface->pitch +
                   static_cast<std::size_t>(r.x0) * surface->format->BytesPerPixel;
        // Converts from r, g, b, a bytes to whatever format the window's surface uses.
        SDL_ConvertPixels(r.x1 - r.x0, r.y1 - r.y0, SDL_PIXELFORMAT_RGBA32, from, frame.width() * 4,
                          surface->format->format, to, surface->pitch);
        rects.push_back(SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    };
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (impl_->showWhole) {
        copy(all);
    } else {
        for (const PixelRect& area : changed) copy(area);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Cleared only after the copy; the returns above leave a pending full redraw waiting for a
    // later Present.
    impl_->showWhole = false;
    // The copied pixels reach the screen only with this call.
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(impl_->window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace engine
