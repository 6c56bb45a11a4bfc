// The play session headless: a whole level played by the autoplayer (frames of simulation per
// second), single frames of an idle board and of a busy board after a swap, every frame of the
// autoplay of a level, board builds, the hint and the board-wide scans, and rendered frames of the
// play scene (scripts/callgrind-frames.sh counts their instructions, per frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "content/GameScene.h"
#include "content/HeadlessGame.h"
#include "content/PlaySceneStart.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/RenderSystem.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/PacketGameMapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"

namespace {

constexpr std::uint32_t kSeed = 7;
// The level of the frame benchmarks: a full board of five colours with many moves.
constexpr int kFrameLevel = 18;

// A headless game at the benchmarks' seed, and the play scenes alone, as the scene switcher loads
// them, with the level current and no session running.
struct BenchGame : content::HeadlessGame {
    BenchGame() : content::HeadlessGame(kSeed) {}

    bool LoadBoardScenes(std::shared_ptr<MapData> level) {
        // The level is current before its play scene loads, as the game has it.
        MapData::main = std::move(level);
        engine::SceneRegistry::LoadScene("GamePool");
        engine::SceneRegistry::LoadSceneAdditiveAsync("Game");
        engine().Step();
        engine::TemplateRegistry::Instantiate("PrefabGamePlayingPool");
        engine().Step();
        return BoardManager::main.get() != nullptr;
    }
};

constexpr const char* kNotStarted = "the level did not start; build the match3_tables target";

// The frame benchmarks' level started, or the benchmark skipped.
bool StartFrameLevel(BenchGame& game, benchmark::State& state) {
    if (game.StartLevel(kFrameLevel)) return true;
    state.SkipWithError(kNotStarted);
    return false;
}

// Under callgrind, the counts so far are written out after every measured call, so that the script
// sees each call on its own (its maximum as well as its mean).
void EndOfMeasure() {
#ifdef CALLGRIND_DUMP_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS;
#endif
}

// The calls whose instructions callgrind counts (scripts/callgrind-frames.sh collects only inside
// a function named Measured...).
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) {
    engine.Step();
}
[[gnu::noinline]] void MeasuredBuild(BoardManager& board) {
    board.StartBoard();
}
[[gnu::noinline]] void MeasuredHint(GameMain& main, engine::Engine& engine) {
    main.ShowHint();
    engine.Step();
}
[[gnu::noinline]] void MeasuredRender(engine::RenderSystem& render) {
    render.RenderFrame();
}

void CountedFrame(engine::Engine& engine) {
    MeasuredFrame(engine);
    EndOfMeasure();
}

// With MATCH3_BENCH_FRAMES set, a frame benchmark runs exactly that many frames, once, so that an
// instruction count divides by a known frame count.
void FixedFrameCount(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("MATCH3_BENCH_FRAMES"); frames && std::atoi(frames) > 0)
        b->Iterations(std::atoi(frames));
}

void BM_AutoplayLevel(benchmark::State& state) {
    const int gid = static_cast<int>(state.range(0));
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchGame game;
            if (!game.StartLevel(gid)) {
                state.SkipWithError(kNotStarted);
                break;
            }
            AutoPlayer player;
            state.ResumeTiming();
            player.Play(20000);
            state.PauseTiming();
            frames += player.frames();
            state.counters["won"] = player.outcome() == AutoPlayer::Outcome::Won ? 1 : 0;
            state.counters["moves"] = player.movesDragged();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayLevel)->Arg(3)->Arg(11)->Arg(20)->Unit(benchmark::kMillisecond);

// A board waiting for a swap, of a shipped level: level 1 (7 × 7 in a frame of walls), level 3
// (the full 9 × 9 board) and the frame benchmarks' level. Timed once the pieces' start
// animations (about ten frames) are over; BM_LevelStartFrame times the frames before.
void BM_IdleBoardFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.StartLevel(static_cast<int>(state.range(0)))) {
        state.SkipWithError(kNotStarted);
        return;
    }
    game.engine().RunFrames(30);
    for (auto _ : state) CountedFrame(game.engine());
    if (!GameMain::CanIWait()) state.SkipWithError("the board did not stay idle");
}
BENCHMARK(BM_IdleBoardFrame)->Arg(1)->Arg(3)->Arg(kFrameLevel)->Apply(FixedFrameCount);

// The levels of a run over every shipped level: with MATCH3_BENCH_SHARD set to "i/n", every n-th
// level from the i-th (counting from 0), so that n runs side by side share them out.
std::vector<int> ShippedLevelsOfThisShard() {
    BenchGame tables;
    int shard = 0, shards = 1;
    if (const char* text = std::getenv("MATCH3_BENCH_SHARD"))
        if (std::sscanf(text, "%d/%d", &shard, &shards) != 2 || shards < 1) shard = 0, shards = 1;
    std::vector<int> levels;
    int index = 0;
    for (const auto& [gid, record] : MapData::dicServerGameData)
        if (index++ % shards == shard) levels.push_back(gid);
    return levels;
}

// Idle frames of every shipped level, as BM_IdleBoardFrame times them (MATCH3_BENCH_FRAMES of
// each, 20 unless set), once the milk of a road level has stopped running through its road (it
// runs on for some seconds after the first swap could be made). Under callgrind each frame's
// counts are written out under "level N", so that the script reports each level's idle frame.
void BM_IdleFrameEveryLevel(benchmark::State& state) {
    const std::vector<int> levels = ShippedLevelsOfThisShard();
    int frames = 20;
    if (const char* text = std::getenv("MATCH3_BENCH_FRAMES"); text && std::atoi(text) > 0) frames = std::atoi(text);
    for (auto _ : state) {
        for (const int gid : levels) {
            BenchGame game;
            if (!game.StartLevel(gid)) {
                state.SkipWithError(kNotStarted);
                return;
            }
            game.engine().RunFrames(30);
            // Still: no cell's milk changed for a third of a second (a cell fills in a quarter).
            for (int still = 0, i = 0; still < 10 && i < 1800; ++i) {
                const std::uint64_t cells = Slot::RoadVersion();
                game.engine().Step();
                still = Slot::RoadVersion() == cells ? still + 1 : 0;
            }
            const std::string label = "level " + std::to_string(gid);
            for (int i = 0; i < frames; ++i) {
                MeasuredFrame(game.engine());
#ifdef CALLGRIND_DUMP_STATS_AT
                if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT(label.c_str());
#endif
            }
            if (!GameMain::CanIWait()) {
                state.SkipWithError(("a level did not stay idle: " + label).c_str());
                return;
            }
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_IdleFrameEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first frames of a level, from the moment the board waits for a swap: the pieces' start
// animations and the first check for a possible move.
void BM_LevelStartFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.StartLevel(static_cast<int>(state.range(0)))) {
        state.SkipWithError(kNotStarted);
        return;
    }
    for (auto _ : state) CountedFrame(game.engine());
}
BENCHMARK(BM_LevelStartFrame)->Arg(3)->Apply(FixedFrameCount);

// Every timed frame is one in which the board is busy: the swap, the matches, the falls and the
// cascades of the autoplayer's moves. Idle frames between moves, and new plays once a level has
// ended, are not timed.
void BM_CascadeFrame(benchmark::State& state) {
    auto game = std::make_unique<BenchGame>();
    auto player = std::make_unique<AutoPlayer>();
    if (!StartFrameLevel(*game, state)) return;
    for (auto _ : state) {
        if (GameMain::CanIWait()) {
            state.PauseTiming();
            for (int i = 0; i < 600 && GameMain::CanIWait(); ++i) {
                if (player->outcome() != AutoPlayer::Outcome::Playing) {
                    player.reset();
                    game.reset();
                    game = std::make_unique<BenchGame>();
                    player = std::make_unique<AutoPlayer>();
                    game->StartLevel(kFrameLevel);
                }
                player->BeforeFrame();
                game->engine().Step();
            }
            state.ResumeTiming();
        }
        CountedFrame(game->engine());
    }
}
BENCHMARK(BM_CascadeFrame)->Apply(FixedFrameCount);

// Every frame of one autoplay of a shipped level (level 0: every shipped level in turn), from the
// first accepted swap to the win or loss, idle frames and bursts alike. With MATCH3_BENCH_SHARD set
// to "i/n", level 0 plays only every n-th level from the i-th (counting from 0), so that n runs
// side by side share the levels out.
void BM_AutoplayFrames(benchmark::State& state) {
    std::vector<int> levels;
    if (state.range(0) > 0) {
        levels.push_back(static_cast<int>(state.range(0)));
    } else {
        levels = ShippedLevelsOfThisShard();
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (const int gid : levels) {
            BenchGame game;
            if (!game.StartLevel(gid)) {
                state.SkipWithError(kNotStarted);
                return;
            }
            AutoPlayer player;
            for (int i = 0; i < 20000 && player.outcome() == AutoPlayer::Outcome::Playing; ++i) {
                player.BeforeFrame();
                CountedFrame(game.engine());
                ++frames;
            }
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayFrames)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// A full square board of side cells of four colours, generators on its top row.
std::shared_ptr<MapData> SquareLevel(int side) {
    std::string cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            if (x > 0 || y > 0) cells += ',';
            cells += x < side && y < side ? (y == side - 1 ? "R:G" : "R") : "0";
        }
    PacketGameMapData record;
    record.gid = 1;
    record.mid = 1;
    record.board_data = cells;
    record.drop_block_prob = "25,25,25,25,0,0";
    auto level = std::make_shared<MapData>();
    level->moveCount = 30;
    level->listBoardData = {MapBoardData(record)};
    level->currentBoardDataIndex = 0;
    return level;
}

// Builds the current level's board once per iteration; giving it back is not timed.
void TimeBuilds(benchmark::State& state, BenchGame& game) {
    BoardManager& board = *BoardManager::main;
    for (auto _ : state) {
        MeasuredBuild(board);
        EndOfMeasure();
        state.PauseTiming();
        board.RemoveBoard();
        game.engine().Step();
        state.ResumeTiming();
    }
}

// A board built from its model: slots, tiles, walls and pieces from the pools, of a full square
// board of range(0) cells a side (the cost per cell should not grow with the board). Giving the
// previous board back is not timed.
void BM_BoardBuild(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BenchGame game;
    if (!game.LoadBoardScenes(SquareLevel(side))) {
        state.SkipWithError("the play scenes did not load");
        return;
    }
    TimeBuilds(state, game);
    state.counters["cells"] = side * side;
}
BENCHMARK(BM_BoardBuild)->Arg(5)->Arg(9)->Apply(FixedFrameCount)->Unit(benchmark::kMicrosecond);

// The board of a shipped level built from its model, as BM_BoardBuild.
void BM_ShippedBoardBuild(benchmark::State& state) {
    const int gid = static_cast<int>(state.range(0));
    BenchGame game;
    if (!MapData::dicServerGameData.contains(gid) || !game.LoadBoardScenes(std::make_shared<MapData>(gid))) {
        state.SkipWithError("the play scenes or the level did not load");
        return;
    }
    TimeBuilds(state, game);
}
BENCHMARK(BM_ShippedBoardBuild)->Arg(3)->Arg(20)->Apply(FixedFrameCount)->Unit(benchmark::kMicrosecond);

// The frame of a hint on the full 9 × 9 board of level 3: every move found, the best one chosen
// and shown, and the frame that follows.
void BM_HintFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.StartLevel(3)) {
        state.SkipWithError(kNotStarted);
        return;
    }
    for (auto _ : state) {
        MeasuredHint(*GameMain::main, game.engine());
        EndOfMeasure();
    }
}
BENCHMARK(BM_HintFrame)->Apply(FixedFrameCount)->Unit(benchmark::kMicrosecond);

// One frame of the play scene of level 3 rasterised at 540 × 960: a still board waiting for a
// swap (range 0), or a busy one, a frame of the autoplay's turns (range 1).
void BM_PlaySceneRender(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    auto game = std::make_unique<BenchGame>();
    auto player = std::make_unique<AutoPlayer>();
    if (!game->StartLevel(3)) {
        state.SkipWithError(kNotStarted);
        return;
    }
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.RenderFrame();  // art and glyphs drawn once, before timing
    for (auto _ : state) {
        if (busy) {
            state.PauseTiming();
            for (int i = 0; i < 600 && GameMain::CanIWait(); ++i) {
                if (player->outcome() != AutoPlayer::Outcome::Playing) {
                    player.reset();
                    game.reset();
                    game = std::make_unique<BenchGame>();
                    player = std::make_unique<AutoPlayer>();
                    game->StartLevel(3);
                }
                player->BeforeFrame();
                game->engine().Step();
            }
            player->BeforeFrame();
            game->engine().Step();
            state.ResumeTiming();
        }
        MeasuredRender(engine::RenderSystem::Get());
        EndOfMeasure();
    }
}
BENCHMARK(BM_PlaySceneRender)->Arg(0)->Arg(1)->Apply(FixedFrameCount)->Unit(benchmark::kMillisecond);

// Every match on the full board of a level waiting for a swap: each cell's match scan.
void BM_SolutionScan(benchmark::State& state) {
    BenchGame game;
    if (!StartFrameLevel(game, state)) return;
    const GameMain& main = *GameMain::main;
    for (auto _ : state) benchmark::DoNotOptimize(main.FindSolutions());
}
BENCHMARK(BM_SolutionScan)->Unit(benchmark::kMicrosecond);

// Every useful swap of that board: each neighbouring pair exchanged, scanned at both ends and
// exchanged back.
void BM_MoveScan(benchmark::State& state) {
    BenchGame game;
    if (!StartFrameLevel(game, state)) return;
    GameMain& main = *GameMain::main;
    std::size_t moves = 0;
    for (auto _ : state) {
        const auto found = main.FindMoves(false);
        moves = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_MoveScan)->Unit(benchmark::kMicrosecond);

// Frames in a window (needs DISPLAY; under Xvfb on a server), rasterised and presented, with no
// frame-rate limit: level 3's board waiting (range 0) or its autoplay (range 1). The rate is the
// frames a second a window can hold.
void BM_WindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    const bool busy = state.range(0) != 0;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("match3-bench-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::EngineConfig config;
    config.headless = false;
    config.seed = kSeed;
    config.dataDir = data;
    config.targetFrameRate = 30;
    engine::Engine& engine = engine::Engine::Init(config);
    // The window opens with the render system, before any scene draws, as in the game.
    engine::RenderSystem::Get();
    content::RegisterGameScenes();
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    auto player = std::make_unique<AutoPlayer>();
    auto start = [&] {
        content::OpenPlayScene(std::make_shared<MapData>(3), SceneType::MapTool);
        return engine.RunUntil([] { return AutoPlayer::ReadyForSwap(); }, 3000);
    };
    if (!start()) state.SkipWithError(kNotStarted);
    for (auto _ : state) {
        if (busy && player->outcome() != AutoPlayer::Outcome::Playing) {
            state.PauseTiming();
            player = std::make_unique<AutoPlayer>();
            start();
            state.ResumeTiming();
        }
        engine::Engine::SetTargetFrameRate(100000);
        if (busy) player->BeforeFrame();
        engine.Step();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    player.reset();
    engine::Engine::Shutdown();
    MapData::main.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->MinTime(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
