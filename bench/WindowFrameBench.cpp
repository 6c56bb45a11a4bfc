// Frames of the game in a window (needs DISPLAY; under Xvfb on a server), at the game's own frame
// rate, drawn and presented: a still board of level 3 waiting for a swap, the idle lobby, the
// frames of level 3's autoplay (swaps and cascades), and the still board with the pointer resting
// over it. Under callgrind (scripts/callgrind-frames.sh --window) every thread's instructions are
// counted and written out after each frame, so that a frame's count holds the drawing, the
// presenting and the sound mixed since the frame before; what the other threads did before the
// measured frames (the clip thread making the start's sounds) is written out first, as one count
// of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "content/GameScene.h"
#include "content/PlaySceneStart.h"
#include "content/StartScenes.h"
#include "content/art/ContentArt.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/render/RenderSystem.h"
#include "frame/PopupType.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "player/ServerDataTable.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

enum class Scene { StillBoard = 0, Lobby = 1, Autoplay = 2, PointerOverBoard = 3 };

// The game in a window on a fresh data folder, as the executable starts it.
class WindowGame {
public:
    WindowGame() {
        data_ = std::filesystem::temp_directory_path() / ("match3-bench-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        engine::Debug::SetEchoLevel(engine::LogType::Error);
        engine::EngineConfig config;
        config.headless = false;
        config.seed = 7;
        config.dataDir = data_;
        engine_ = &engine::Engine::Init(config);
        engine::RenderSystem::Get();
        content::ContentArt::Initialize();
        content::RegisterGameScenes();
        content::RegisterStartScenes();
        ServerDataTable::Instance()->LoadTableFromLocalFile();
    }
    ~WindowGame() {
        engine::Engine::Shutdown();
        MapData::main.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    bool ok() const { return engine_->headless() == false && engine::RenderSystem::Get().window(); }
    engine::Engine& engine() { return *engine_; }

    bool StartLevel3() {
        content::OpenPlayScene(std::make_shared<MapData>(3), SceneType::MapTool);
        return engine_->RunUntil(
            [] {
                AutoPlayer::PutTutorialCardAway();
                return AutoPlayer::ReadyForSwap();
            },
            3000);
    }
    // The first scene, the title and the lobby, with the new day's daily spin closed.
    bool StartToLobby() {
        content::OpenFirstScene();
        const bool there = engine_->RunUntil(
            [] {
                const SceneControlManager* s = SceneControlManager::Instance();
                return s->CurrentSceneType == SceneType::Lobby && !s->IsLoadingScene;
            },
            3000);
        if (!there) return false;
        engine_->RunFrames(2);
        if (PopupManager::Instance()->CurrentPopupType == PopupType::PopupEventDailySpinReward)
            PopupManager::Instance()->CurrentPopup->OnEventClose();
        return true;
    }

private:
    std::filesystem::path data_;
    engine::Engine* engine_ = nullptr;
};

[[gnu::noinline]] void MeasuredWindowFrame(engine::Engine& engine) {
    engine.Step();
}

// With MATCH3_BENCH_FRAMES set, exactly that many frames, once.
void FixedFrameCount(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("MATCH3_BENCH_FRAMES"); frames && std::atoi(frames) > 0)
        b->Iterations(std::atoi(frames));
}

void BM_WindowGameFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    const auto scene = static_cast<Scene>(state.range(0));
    WindowGame game;
    if (!game.ok()) {
        state.SkipWithError("no window");
        return;
    }
    const bool started = scene == Scene::Lobby ? game.StartToLobby() : game.StartLevel3();
    if (!started) {
        state.SkipWithError("the scene did not start; build the match3_tables target");
        return;
    }
    std::unique_ptr<AutoPlayer> player;
    if (scene == Scene::Autoplay) player = std::make_unique<AutoPlayer>();
    if (scene == Scene::PointerOverBoard) engine::ScriptedInput::PointerMove({270, 480});
    // Whatever the start left running settles first (fades, the pieces' start animations): the
    // frames go on until ten in a row drew nothing, as a player looks at the board before a swap.
    // The board's hint comes after 7 s of waiting, so the measured frames of a still board are
    // its first seconds.
    {
        engine::RenderSystem& render = engine::RenderSystem::Get();
        int still = 0;
        for (int i = 0; i < 900 && still < 10; ++i) {
            game.engine().Step();
            still = render.changedAreas().empty() ? still + 1 : 0;
        }
    }
    // A measured frame moves the game on by one frame's time at most, as on a machine that holds
    // the rate: slowed down (by valgrind), a frame would otherwise hold many frames of motion.
    engine::Time::SetMaximumDeltaTime(1.0f / float(engine::Application::targetFrameRate()));
#ifdef CALLGRIND_ZERO_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_ZERO_STATS;
#endif
    // The start's sounds are made on the clip thread in the game's first seconds. Zeroing clears
    // the counts of this thread only: what the other threads did since the start (the clip thread's
    // work) is written out first, with the frames until every clip is made, as one count of its
    // own ("clips"), so that the measured frames hold only their own work.
    int clipFrames = 0;
    for (; clipFrames < 3000 && !engine::SoundManager::ClipsMade(); ++clipFrames) game.engine().Step();
#ifdef CALLGRIND_DUMP_STATS_AT
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT("clips");
#endif
    state.counters["clip_frames"] = clipFrames;
    for (auto _ : state) {
        if (player && player->outcome() != AutoPlayer::Outcome::Playing) {
            state.PauseTiming();
            player = std::make_unique<AutoPlayer>();
            game.StartLevel3();
            state.ResumeTiming();
        }
        if (player) player->BeforeFrame();
        MeasuredWindowFrame(game.engine());
#ifdef CALLGRIND_DUMP_STATS
        if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS;
#endif
    }
#ifdef CALLGRIND_ZERO_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_ZERO_STATS;
#endif
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowGameFrame)
    ->ArgName("scene")
    ->Arg(static_cast<int>(Scene::StillBoard))
    ->Arg(static_cast<int>(Scene::Lobby))
    ->Arg(static_cast<int>(Scene::Autoplay))
    ->Arg(static_cast<int>(Scene::PointerOverBoard))
    ->Apply(FixedFrameCount)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
