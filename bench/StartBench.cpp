// The game as a player starts it, headless: every frame from the first scene through the title
// and the lobby, the level start popup of level 1 and its Play, up to the board waiting for the
// first swap; idle frames of the lobby; and the memory a played level holds, headless and in a
// window (scripts/callgrind-frames.sh counts the frames' instructions and reports the memory).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "content/GameScene.h"
#include "content/StartScenes.h"
#include "content/art/ContentArt.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "player/ServerDataTable.h"
#include "ui/LevelGridItem.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

constexpr std::uint32_t kSeed = 7;
// The lobby and its popups run at 50 frames a second, as in the game.
constexpr int kLobbyRate = 50;

[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) {
    engine.Step();
}

void CountedFrame(engine::Engine& engine) {
    MeasuredFrame(engine);
#ifdef CALLGRIND_DUMP_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS;
#endif
}

void FixedFrameCount(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("MATCH3_BENCH_FRAMES"); frames && std::atoi(frames) > 0)
        b->Iterations(std::atoi(frames));
}

// Steps (each frame through step) until done, for at most a minute of game time: a frame
// count would not do, since a window's frames take real time and an idle one takes very little.
template <typename DoneFn, typename StepFn>
bool RunUntil(DoneFn&& done, StepFn&& step, double maxSeconds = 60) {
    const double end = engine::Time::timeAsDouble() + maxSeconds;
    while (!done()) {
        if (engine::Time::timeAsDouble() >= end) return false;
        step();
    }
    return true;
}

// The game on a fresh data folder with every scene registered, opened on the first scene as the
// game opens it: headless, or in a window (the render system, and so the window, first).
struct StartGame {
    explicit StartGame(bool window = false) : window_(window) {
        std::string folder = (std::filesystem::temp_directory_path() / "match3-start-XXXXXX").string();
        if (::mkdtemp(folder.data())) dataDir_ = folder;
        engine::Debug::SetEchoLevel(engine::LogType::Error);
        engine::EngineConfig config;
        config.headless = !window;
        config.seed = kSeed;
        config.dataDir = dataDir_;
        config.targetFrameRate = kLobbyRate;
        engine_ = &engine::Engine::Init(config);
        if (window) engine::RenderSystem::Get();
        content::ContentArt::Initialize();
        content::RegisterGameScenes();
        content::RegisterStartScenes();
        ServerDataTable::Instance()->LoadTableFromLocalFile();
        content::OpenFirstScene();
    }
    ~StartGame() {
        engine::Engine::Shutdown();
        MapData::main.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }
    StartGame(const StartGame&) = delete;
    StartGame& operator=(const StartGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    // One frame; in a window with no rate limit (the game sets its own rates as it goes).
    void Step() {
        if (window_) engine::Engine::SetTargetFrameRate(100000);
        engine_->Step();
    }

    // Steps (each frame through step) until the switcher shows that scene and no change runs.
    template <typename StepFn>
    bool RunToScene(SceneType type, StepFn&& step) {
        return RunUntil(
            [type] {
                const SceneControlManager* s = SceneControlManager::Instance();
                return s->CurrentSceneType == type && !s->IsLoadingScene;
            },
            step);
    }

private:
    bool window_;
    std::filesystem::path dataDir_;
    engine::Engine* engine_ = nullptr;
};

// A press and release at the screen centre of a UI object, through scripted input.
void Press(engine::GameObject* object) {
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rt) return;
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::ScriptedInput::PointerMove(at);
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::Click(at);
}

engine::GameObject* LevelCell(int level) {
    for (auto* item : engine::FindObjectsOfType<Olmo::UIModule::LevelGridItem>())
        if (item->IsAlive() == true && item->Data.Level == level) return item->gameObject();
    return nullptr;
}

// Runs the whole start, each frame through step: the lobby reached (the daily spin closed when it
// opened), level 1's cell pressed, its start popup's Play pressed once it has come in, then the
// level up to its first swap (its goal message and tutorial card come and go). False when a step
// did not come within its frames.
template <typename StepFn>
bool PlayTheStart(StartGame& game, StepFn&& step) {
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) step();
    };
    if (!game.RunToScene(SceneType::Lobby, step)) return false;
    frames(2);
    if (PopupManager::Instance()->CurrentPopupType == PopupType::PopupEventDailySpinReward) {
        PopupManager::Instance()->CurrentPopup->OnEventClose();
        frames(2);
    }
    Press(LevelCell(1));
    if (!RunUntil([] { return PopupManager::Instance()->CurrentPopupType == PopupType::PopupGameStart; }, step, 2))
        return false;
    // Half a second for the popup to come in: 25 frames headless, real time in a window.
    const double shown = engine::Time::timeAsDouble() + 0.5 - 1e-6;
    while (engine::Time::timeAsDouble() < shown) step();
    Press(engine::GameObject::Find("ButtonPlay"));
    if (!game.RunToScene(SceneType::Game, step)) return false;
    return RunUntil(
        [] {
            AutoPlayer::PutTutorialCardAway();
            return AutoPlayer::ReadyForSwap();
        },
        step);
}

// Every frame of a start, first scene to level 1's first swap, each counted on its own (the
// script reports their mean and the largest). The very first frame is counted too. In a window
// (needs DISPLAY) every frame is drawn and presented, with no rate limit.
void StartFrames(benchmark::State& state, bool window) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        StartGame game(window);
        if (!PlayTheStart(game, [&] {
                if (window) engine::Engine::SetTargetFrameRate(100000);
                CountedFrame(game.engine());
                ++frames;
            })) {
            state.SkipWithError("the start did not reach level 1's first swap");
            return;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_StartToLevelFrames(benchmark::State& state) {
    StartFrames(state, false);
}
BENCHMARK(BM_StartToLevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a player waits for on the main thread in a window (the script counts the main thread's
// frames only; the sounds are made on the clip thread meanwhile).
void BM_WindowStartToLevelFrames(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    StartFrames(state, true);
}
BENCHMARK(BM_WindowStartToLevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The lobby waiting for a press, a few seconds after it showed.
void BM_IdleLobbyFrame(benchmark::State& state) {
    StartGame game;
    if (!game.RunToScene(SceneType::Lobby, [&] { game.engine().Step(); })) {
        state.SkipWithError("the lobby did not show");
        return;
    }
    game.engine().RunFrames(2);
    if (PopupManager::Instance()->CurrentPopupType == PopupType::PopupEventDailySpinReward)
        PopupManager::Instance()->CurrentPopup->OnEventClose();
    game.engine().RunFrames(3 * kLobbyRate);
    for (auto _ : state) CountedFrame(game.engine());
}
BENCHMARK(BM_IdleLobbyFrame)->Apply(FixedFrameCount);

// The peak resident memory of the process, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The peak memory of a played level: the whole start, then level 1 autoplayed to its end,
// headless (range 0) or in a window (range 1; needs DISPLAY), every frame drawn and presented
// there. Run alone (in a process of its own) for a figure of its own: the peak is the process's.
void BM_PlayedLevelMemory(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    for (auto _ : state) {
        StartGame game(window);
        if (!PlayTheStart(game, [&] { game.Step(); })) {
            state.SkipWithError("the start did not reach level 1's first swap");
            return;
        }
        AutoPlayer player;
        for (int i = 0; i < 20000 && player.outcome() == AutoPlayer::Outcome::Playing; ++i) {
            player.BeforeFrame();
            game.Step();
        }
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_PlayedLevelMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
