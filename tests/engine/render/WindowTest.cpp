/*
 * Runs the engine with a window instead of headless, then feeds it SDL events. The driver must be
 * chosen before Engine::Init, and listeners must subscribe before the Step that handles the pushed
 * events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

// A real window on SDL's display-less driver: it opens, shows frames, and its events reach the engine.
TEST(WindowTest, WindowShowsFramesAndPassesQuitAndFocusOn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempDir dir;
    EngineConfig config;
    config.headless = false;
    config.dataDir = dir.path();
    Engine& eng = Engine::Init(config);
    RenderSystem& rs = RenderSystem::Get();
    if (!rs.window()) {
        // GTEST_SKIP returns from the test at once, so the engine has to be shut down first.
        Engine::Shutdown();
        GTEST_SKIP() << "no SDL video driver";
    }
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    int focusEvents = 0;
    eng.applicationFocus.Subscribe([&](bool focused) { focusEvents += focused ? 1 : 0; });
    eng.Step();
    EXPECT_TRUE(rs.renderedThisFrame()) << "a window draws every frame";

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    eng.Step();
    // A quit event only sets a request; the engine keeps running until Shutdown is called.
    EXPECT_TRUE(eng.quitRequested());
    EXPECT_EQ(focusEvents, 1);
    Engine::Shutdown();
    unsetenv("SDL_VIDEODRIVER");
}
