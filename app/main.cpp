// The game executable.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/BoardManager.h"
#include "content/DemoScene.h"
#include "content/GameScene.h"
#include "content/SwitcherDemoScene.h"
#include "content/art/ContentArt.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderSystem.h"
#include "engine/SceneRegistry.h"
#include "engine/Screenshot.h"
#include "engine/TemplateRegistry.h"
#include "engine/Timing.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string scene;
    std::string screenshot;
    int level = 0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: match3 [--headless] [--frames N] [--data-dir DIR] [--seed N] [--scene NAME] "
                 "[--screenshot FILE] [--level N]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", flag);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            o.frames = std::atoi(v);
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            o.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
            o.seedGiven = true;
        } else if (arg == "--scene") {
            const char* v = value("--scene");
            if (!v) return false;
            o.scene = v;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            o.screenshot = v;
        } else if (arg == "--level") {
            const char* v = value("--level");
            if (!v) return false;
            o.level = std::atoi(v);
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// The board of a shipped level in the play scene, played with the mouse, until the level start
// of the play session exists: the pools and the play scene are loaded as the scene switcher
// loads them, the board is built from the level and the match resolution runs.
bool OpenLevelBoard(engine::Engine& eng, int level) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    if (!MapData::dicServerGameData.contains(level)) {
        std::fprintf(stderr, "no level %d\n", level);
        return false;
    }
    MapData::main = std::make_shared<MapData>(level);
    engine::SceneRegistry::LoadScene("GamePool");
    engine::SceneRegistry::LoadSceneAdditiveAsync("Game");
    eng.Step();
    engine::TemplateRegistry::Instantiate("PrefabGamePlayingPool");
    BoardManager::main->StartBoard();
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    engine::Timing::RunCoroutine(GameMain::FindingSolutionsRoutine());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    engine::EngineConfig config;
    config.headless = options.headless;
    config.dataDir = options.dataDir;
    config.seed = options.seedGiven ? options.seed : static_cast<std::uint32_t>(std::time(nullptr));
    engine::Engine& eng = engine::Engine::Init(config);
    // The window (when not headless) opens now, before any scene draws.
    engine::RenderSystem::Get();
    content::ContentArt::Initialize();
    content::RegisterDemoScene();
    content::RegisterSwitcherDemo();
    content::RegisterGameScenes();

    // Until the game's own first scene exists, the scene-switcher demo opens by default.
    const std::string first = options.scene.empty() ? "SwitcherDemo" : options.scene;
    if (!engine::SceneRegistry::IsRegistered(first)) engine::SceneRegistry::Register(first, [](engine::Scene&) {});
    if (options.level > 0) {
        if (!OpenLevelBoard(eng, options.level)) {
            engine::Engine::Shutdown();
            return 2;
        }
    } else {
        engine::SceneRegistry::LoadScene(first);
    }

    int status = 0;
    auto capture = [&] {
        if (!options.screenshot.empty() && !engine::Screenshot::Capture(options.screenshot)) status = 1;
    };
    if (options.frames >= 0) {
        eng.RunFrames(options.frames);
        capture();
    } else if (options.headless) {
        std::fprintf(stderr, "--headless needs --frames N\n");
    } else {
        // Without a frame count the screenshot shows the first frame.
        eng.Step();
        capture();
        while (!eng.quitRequested()) eng.Step();
    }
    eng.SendApplicationQuit();
    engine::Engine::Shutdown();
    return status;
}
