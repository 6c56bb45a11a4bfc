#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    bool minimised = false;

    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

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
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title) {
    if (std::string why; !StartVideo(why)) {
        Debug::LogError("The window could not be opened: " + why);
        return nullptr;
    }
    // Every frame is rasterised on the CPU; the window only shows it. SDL's own software renderer
    // over the window's plain framebuffer does that without loading a GL driver (with its
    // compiler, tens of megabytes), unless the environment asks for another renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (impl->window) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->window || !impl->renderer) {
        Debug::LogError(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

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
                    if (impl_->minimised) eng.SendApplicationPause(false);
                    impl_->minimised = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    const int w = drawableWidth(), h = drawableHeight();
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

void Window::Present(const SoftwareRenderer& frame) {
    if (impl_->minimised) return;
    if (!impl_->texture || impl_->textureWidth != frame.width() || impl_->textureHeight != frame.height()) {
        if (impl_->texture) SDL_DestroyTexture(impl_->texture);
        impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           frame.width(), frame.height());
        impl_->textureWidth = frame.width();
        impl_->textureHeight = frame.height();
        if (!impl_->texture) {
            Debug::LogError(std::string("The frame could not be shown: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(impl_->texture, nullptr, frame.pixels(), frame.width() * 4);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
