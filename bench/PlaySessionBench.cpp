// The play session headless: a whole level played by the autoplayer (frames of simulation per
// second), single frames of an idle board and of a busy board after a swap (scripts/
// callgrind-frames.sh counts their instructions), a board build and the board-wide scans.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/BoardManager.h"
#include "content/HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"

namespace {

constexpr std::uint32_t kSeed = 7;
// The level of the frame benchmarks: a full board of five colours with many moves.
constexpr int kFrameLevel = 18;

// The play scenes alone, as the scene switcher loads them, with the shipped level current and no
// session running.
bool LoadBoardScenes(content::HeadlessGame& game, int gid) {
    if (!MapData::dicServerGameData.contains(gid)) return false;
    engine::SceneRegistry::LoadScene("GamePool");
    engine::SceneRegistry::LoadSceneAdditiveAsync("Game");
    game.engine().Step();
    engine::TemplateRegistry::Instantiate("PrefabGamePlayingPool");
    game.engine().Step();
    MapData::main = std::make_shared<MapData>(gid);
    return BoardManager::main.get() != nullptr;
}

// A headless game at the benchmarks' seed.
struct BenchGame : content::HeadlessGame {
    BenchGame() : content::HeadlessGame(kSeed) {}
};

constexpr const char* kNotStarted = "the level did not start; build the match3_tables target";

// The frame benchmarks' level started, or the benchmark skipped.
bool StartFrameLevel(BenchGame& game, benchmark::State& state) {
    if (game.StartLevel(kFrameLevel)) return true;
    state.SkipWithError(kNotStarted);
    return false;
}

// The frame whose instructions callgrind counts (scripts/callgrind-frames.sh collects only inside it).
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) { engine.Step(); }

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

void BM_IdleBoardFrame(benchmark::State& state) {
    BenchGame game;
    if (!StartFrameLevel(game, state)) return;
    for (auto _ : state) MeasuredFrame(game.engine());
    if (!GameMain::CanIWait()) state.SkipWithError("the board did not stay idle");
}
BENCHMARK(BM_IdleBoardFrame)->Apply(FixedFrameCount);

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
        MeasuredFrame(game->engine());
    }
}
BENCHMARK(BM_CascadeFrame)->Apply(FixedFrameCount);

// The board of a shipped level built from its model: slots, tiles, walls and pieces from the
// pools. Giving the previous board back is not timed.
void BM_BoardBuild(benchmark::State& state) {
    const int gid = static_cast<int>(state.range(0));
    BenchGame game;
    if (!LoadBoardScenes(game, gid)) {
        state.SkipWithError("the play scenes or the level did not load");
        return;
    }
    BoardManager& board = *BoardManager::main;
    for (auto _ : state) {
        board.StartBoard();
        state.PauseTiming();
        board.RemoveBoard();
        game.engine().Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardBuild)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond);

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

}  // namespace
