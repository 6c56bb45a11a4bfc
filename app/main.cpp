// The game executable.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/DemoScene.h"
#include "content/GameScene.h"
#include "content/LevelTestToolScene.h"
#include "content/MapToolScene.h"
#include "content/PlaySceneStart.h"
#include "content/StartScenes.h"
#include "content/SwitcherDemoScene.h"
#include "content/art/ContentArt.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Application.h"
#include "engine/io/PrintableText.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneType.h"
#include "level/MapData.h"
#include "player/AdNetworkManager.h"
#include "player/IAPManager.h"
#include "player/ServerDataTable.h"
#include "player/adverts/TestAdvertSdk.h"
#include "player/store/TestPurchasingService.h"
#include "services/FacebookManager.h"
#include "services/TestSocialSdk.h"

namespace {

// Exit codes: a usage error starts nothing; a start that cannot go on (no display, no such level).
constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

// The scenes the game can open first.
constexpr std::string_view kScenes[] = {"FirstLoad", "Game", "MapTool", "LevelTestTool", "Demo", "SwitcherDemo"};
// The purchasing services and advert services a run may use; the first is the default. The test
// ones are for development: the test store grants what it sells without payment.
constexpr std::string_view kStores[] = {"desktop", "test"};
constexpr std::string_view kAdverts[] = {"none", "test"};
// The social networks: the desktop has none; the test one logs in with a made-up player.
constexpr std::string_view kSocials[] = {"desktop", "test"};

struct Options {
    bool headless = false;
    bool verbose = false;
    int frames = -1;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string scene = "FirstLoad";
    std::string screenshot;
    std::optional<std::string> level;
    std::string server;
    std::string geoip;
    std::string promotion;
    std::string store = "desktop";
    std::string ads = "none";
    std::string social = "desktop";
};

void Usage() {
    std::fprintf(stderr,
                 "usage: match3 [--headless --frames N] [--frames N] [--data-dir DIR] [--seed N] [--scene NAME] "
                 "[--screenshot FILE] [--level N] [--server URL] [--geoip URL] [--promotion URL] [--store "
                 "desktop|test] [--ads none|test] "
                 "[--social desktop|test] [--verbose]\n");
}

// The whole text as a number from low to high, or nothing.
template <typename Int>
std::optional<Int> WholeNumber(std::string_view text, Int low, Int high) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// A value as a message shows it: on one line, whatever it holds.
std::string Quoted(std::string_view value) {
    return "\"" + engine::PrintableText(value) + "\"";
}

template <typename Int>
std::string NumberRangeError(std::string_view flag, std::string_view value, Int low, Int high) {
    return std::string(flag) + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", not " + Quoted(value);
}

// The options that take a value, and where the value goes; a non-empty answer is what is wrong.
struct ValueFlag {
    const char* name;
    std::string (*set)(Options&, std::string_view);
};

template <typename Int>
std::string SetNumber(std::string_view flag, std::string_view value, Int low, Int high, Int& target) {
    const auto number = WholeNumber<Int>(value, low, high);
    if (!number) return NumberRangeError(flag, value, low, high);
    target = *number;
    return {};
}

// A folder or file name: an empty one would silently mean another place.
std::string SetPath(std::string_view flag, std::string_view value, std::string& target) {
    if (value.empty()) return std::string(flag) + " needs a name, not an empty value";
    target = std::string(value);
    return {};
}

template <auto Field>
std::string SetText(Options& o, std::string_view value) {
    o.*Field = std::string(value);
    return {};
}

// A base address the game may talk to, with its final "/".
template <auto Field>
std::string SetServerAddress(Options& o, std::string_view value) {
    if (!GlobalSetting::IsAllowedServerAddress(value))
        return "a server address must be https, or http to 127.0.0.1, ::1 or localhost, with no blank or control "
               "character, not " +
               Quoted(value);
    o.*Field = GlobalSetting::CheckServerAddress(std::string(value), "server");
    return {};
}

// One of the names, or what is wrong.
template <std::size_t N>
std::string SetChoice(std::string_view flag, std::string_view value, const std::string_view (&names)[N],
                      std::string& target) {
    if (std::find(std::begin(names), std::end(names), value) != std::end(names)) {
        target = std::string(value);
        return {};
    }
    std::string known;
    for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    return "unknown " + std::string(flag) + " value " + Quoted(value) + "; the values are " + known;
}

constexpr ValueFlag kValueFlags[] = {
    {"--frames",
     [](Options& o, std::string_view v) {
         return SetNumber("--frames", v, 1, std::numeric_limits<int>::max(), o.frames);
     }},
    {"--data-dir", [](Options& o, std::string_view v) { return SetPath("--data-dir", v, o.dataDir); }},
    {"--seed",
     [](Options& o, std::string_view v) {
         std::uint32_t seed = 0;
         std::string error = SetNumber<std::uint32_t>("--seed", v, 0, std::numeric_limits<std::uint32_t>::max(), seed);
         if (error.empty()) o.seed = seed;
         return error;
     }},
    {"--scene",
     [](Options& o, std::string_view v) {
         if (std::find(std::begin(kScenes), std::end(kScenes), v) == std::end(kScenes)) {
             std::string known;
             for (std::string_view scene : kScenes) known += (known.empty() ? "" : ", ") + std::string(scene);
             return "unknown scene " + Quoted(v) + "; the scenes are " + known;
         }
         o.scene = v;
         return std::string();
     }},
    {"--screenshot", [](Options& o, std::string_view v) { return SetPath("--screenshot", v, o.screenshot); }},
    // The highest level is known once the tables are read; main checks the number then.
    {"--level", SetText<&Options::level>},
    {"--server", SetServerAddress<&Options::server>},
    {"--geoip", SetServerAddress<&Options::geoip>},
    {"--promotion", SetServerAddress<&Options::promotion>},
    {"--store", [](Options& o, std::string_view v) { return SetChoice("--store", v, kStores, o.store); }},
    {"--ads", [](Options& o, std::string_view v) { return SetChoice("--ads", v, kAdverts, o.ads); }},
    {"--social", [](Options& o, std::string_view v) { return SetChoice("--social", v, kSocials, o.social); }},
};

// What is wrong with the command line, or nothing.
std::optional<std::string> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            Usage();
            std::exit(0);
        }
        const auto flag = std::find_if(std::begin(kValueFlags), std::end(kValueFlags),
                                       [&](const ValueFlag& f) { return arg == f.name; });
        if (flag == std::end(kValueFlags)) return "unknown option " + engine::PrintableText(arg);
        if (i + 1 >= argc) return std::string(flag->name) + " needs a value";
        if (std::string error = flag->set(o, argv[++i]); !error.empty()) return error;
    }
    if (o.headless && o.frames < 0) return std::string("--headless needs --frames N");
    return std::nullopt;
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    Usage();
    return kUsageError;
}

// What keeps the folders the run writes to from being there: the data folder is made when
// missing, and the screenshot's folder must exist already.
std::optional<std::string> FolderError(const Options& o) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!o.dataDir.empty()) {
        fs::create_directories(o.dataDir, error);
        if (error || !fs::is_directory(o.dataDir, error))
            return "--data-dir cannot make the folder " + Quoted(o.dataDir) +
                   (error ? " (" + error.message() + ")" : std::string(" (it is not a folder)"));
    }
    if (!o.screenshot.empty()) {
        const fs::path folder = fs::path(o.screenshot).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error))
            return "--screenshot needs a folder that exists, not " + Quoted(folder.string());
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::InstallTerminateLogger();
    Options options;
    if (const auto error = Parse(argc, argv, options)) return UsageError(*error);
    if (const auto error = FolderError(options)) return UsageError(*error);
    if (options.verbose) engine::Debug::SetEchoLevel(engine::LogType::Log);

    engine::EngineConfig config;
    config.headless = options.headless;
    config.dataDir = options.dataDir;
    config.windowTitle = "Sweet SWAP";
    config.seed = options.seed ? *options.seed : static_cast<std::uint32_t>(std::time(nullptr));
    engine::Engine& eng = engine::Engine::Init(config);
    auto stop = [&](int status) {
        engine::Engine::Shutdown();
        return status;
    };
    // The server addresses: the shipped settings, then the options for this run.
    GlobalSetting::Load();
    // One server answers the game and the level editor.
    if (!options.server.empty()) GlobalSetting::GameServerURL = GlobalSetting::MapToolURL = options.server;
    if (!options.geoip.empty()) GlobalSetting::GeoIpURL = options.geoip;
    if (!options.promotion.empty()) GlobalSetting::CROSS_PROMOTION_HOST = options.promotion;
    if (options.store == "test")
        IAPManager::SetServiceFactory([] { return std::make_unique<TestPurchasingService>(); });
    if (options.ads == "test") AdNetworkManager::SetAdvertSdkFactory([] { return std::make_unique<TestAdvertSdk>(); });
    if (options.social == "test") FacebookManager::SetSdkFactory([] { return std::make_unique<TestSocialSdk>(); });

    // The first scene opens by default and the start-up runs from there; "--scene Game" (or a
    // level given alone) opens a shipped level's board at once, level 1 unless --level says. The
    // level is checked against the tables before anything shows.
    const std::string scene = options.level && options.scene == "FirstLoad" ? "Game" : options.scene;
    int level = 1;
    if (scene == "MapTool" && options.level) {
        // The editor opens the level once it has loaded every level from its server.
        const auto number = WholeNumber(*options.level, 1, std::numeric_limits<int>::max());
        if (!number)
            return stop(UsageError(NumberRangeError("--level", *options.level, 1, std::numeric_limits<int>::max())));
        level = *number;
    } else if (scene == "Game" || scene == "FirstLoad" || scene == "LevelTestTool" || options.level) {
        ServerDataTable::Instance()->LoadTableFromLocalFile();
        if (options.level) {
            const auto number = WholeNumber(*options.level, 1, ServerDataTable::MAX_LEVEL);
            if (!number)
                return stop(UsageError(NumberRangeError("--level", *options.level, 1, ServerDataTable::MAX_LEVEL)));
            level = *number;
        }
        if (scene == "Game" && !MapData::dicServerGameData.contains(level)) {
            std::fprintf(stderr, "no level %d\n", level);
            return stop(kUsageError);
        }
    }
    // Every option is checked by now; only then is the display asked for.
    if (!options.headless && !engine::Window::DisplayAvailable()) {
        std::fprintf(stderr, "no display found: the game needs a window; --headless --frames N runs without one\n");
        return stop(kNoDisplay);
    }

    // The window (when not headless) opens now, before any scene draws.
    engine::RenderSystem::Get();
    content::ContentArt::Initialize();
    content::RegisterDemoScene();
    content::RegisterSwitcherDemo();
    content::RegisterGameScenes();
    content::RegisterStartScenes();
    content::RegisterMapToolScene();
    content::RegisterLevelTestToolScene();
    if (scene == "FirstLoad")
        content::OpenFirstScene();
    else if (scene == "Game")
        content::OpenPlayScene(std::make_shared<MapData>(level), SceneType::FirstLoad);
    else if (scene == "MapTool")
        content::OpenMapTool(level);
    else
        engine::SceneRegistry::LoadScene(scene);

    int status = 0;
    auto capture = [&] {
        if (!options.screenshot.empty() && !engine::Screenshot::Capture(options.screenshot)) status = 1;
    };
    if (options.frames > 0) {
        eng.RunFrames(options.frames);
        capture();
    } else {
        // Without a frame count the screenshot shows the first frame.
        eng.Step();
        capture();
        while (!eng.quitRequested()) eng.Step();
    }
    eng.SendApplicationQuit();
    return stop(status);
}
