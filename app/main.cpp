// The game executable.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "content/DemoScene.h"
#include "content/GameScene.h"
#include "content/PlaySceneStart.h"
#include "content/SwitcherDemoScene.h"
#include "content/art/ContentArt.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneType.h"
#include "level/MapData.h"
#include "player/GameDataLoadManager.h"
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
    std::string server;
    std::string geoip;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: match3 [--headless] [--frames N] [--data-dir DIR] [--seed N] [--scene NAME] "
                 "[--screenshot FILE] [--level N] [--server URL] [--geoip URL]\n"
                 "  --server URL  the game server's base address for this run (https, or http to loopback)\n"
                 "  --geoip URL   the geo-IP service's base address for this run (the same rule)\n");
}

// The options that take a value, and where the value goes.
struct ValueFlag {
    const char* name;
    void (*set)(Options&, const char*);
};
constexpr ValueFlag kValueFlags[] = {
    {"--frames", [](Options& o, const char* v) { o.frames = std::atoi(v); }},
    {"--data-dir", [](Options& o, const char* v) { o.dataDir = v; }},
    {"--seed",
     [](Options& o, const char* v) {
         o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
         o.seedGiven = true;
     }},
    {"--scene", [](Options& o, const char* v) { o.scene = v; }},
    {"--screenshot", [](Options& o, const char* v) { o.screenshot = v; }},
    {"--level", [](Options& o, const char* v) { o.level = std::atoi(v); }},
    {"--server", [](Options& o, const char* v) { o.server = v; }},
    {"--geoip", [](Options& o, const char* v) { o.geoip = v; }},
};

// The server addresses of the run: the shipped settings, then the options. An address the game
// may not talk to is refused (GlobalSetting::CheckServerAddress says why).
bool ApplyServerSettings(const Options& o) {
    GlobalSetting::Load();
    if (!o.server.empty()) {
        GlobalSetting::GameServerURL = GlobalSetting::CheckServerAddress(o.server, "game server");
        if (GlobalSetting::GameServerURL.empty()) return false;
    }
    if (!o.geoip.empty()) {
        GlobalSetting::GeoIpURL = GlobalSetting::CheckServerAddress(o.geoip, "geo-IP service");
        if (GlobalSetting::GeoIpURL.empty()) return false;
    }
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            Usage();
            std::exit(0);
        }
        const auto flag = std::find_if(std::begin(kValueFlags), std::end(kValueFlags),
                                       [&](const ValueFlag& f) { return arg == f.name; });
        if (flag == std::end(kValueFlags)) {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return false;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", flag->name);
            return false;
        }
        flag->set(o, argv[++i]);
    }
    return true;
}

// The play scene on shipped level `level`, started as the lobby's level start will: the first
// scene's frame objects, then the scene switcher's change to the play scene.
bool StartPlayScene(int level) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    if (!MapData::dicServerGameData.contains(level)) {
        std::fprintf(stderr, "no level %d\n", level);
        return false;
    }
    content::OpenPlayScene(std::make_shared<MapData>(level), SceneType::FirstLoad);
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
    if (!ApplyServerSettings(options)) {
        engine::Engine::Shutdown();
        return 2;
    }
    // The window (when not headless) opens now, before any scene draws.
    engine::RenderSystem::Get();
    content::ContentArt::Initialize();
    content::RegisterDemoScene();
    content::RegisterSwitcherDemo();
    content::RegisterGameScenes();

    // Until the lobby exists, the play scene opens by default, on level 1 unless --level says.
    const std::string first = options.scene.empty() ? "Game" : options.scene;
    if (first == "Game") {
        if (!StartPlayScene(options.level > 0 ? options.level : 1)) {
            engine::Engine::Shutdown();
            return 2;
        }
    } else {
        if (!engine::SceneRegistry::IsRegistered(first)) engine::SceneRegistry::Register(first, [](engine::Scene&) {});
        engine::SceneRegistry::LoadScene(first);
    }

    // The table-version check, as the first scene starts it; with no server nothing is sent.
    GameDataLoadManager::Instance()->StartLoadData();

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
