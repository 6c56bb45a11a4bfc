// The level editor headless, on the built-in tables: the full rebuild of the grid from a shipped
// level, one cell edit through the cell editor, and an idle frame of the editor scene
// (scripts/callgrind-frames.sh counts their instructions, per call).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "content/MapToolScene.h"
#include "content/art/ContentArt.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolSlot.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "level/MapData.h"
#include "player/ServerDataTable.h"
#include "ui/UIManager.h"

namespace {
using oxbrite::gt::maptool::MapToolManager;

void EndOfMeasure() {
#ifdef CALLGRIND_DUMP_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS;
#endif
}

// With MATCH3_BENCH_FRAMES set, each benchmark runs exactly that many calls, once (for callgrind).
void CallCount(benchmark::internal::Benchmark* b) {
    if (const char* calls = std::getenv("MATCH3_BENCH_FRAMES"); calls && std::atoi(calls) > 0)
        b->Iterations(std::atoi(calls));
}

[[gnu::noinline]] void MeasuredEditorRebuild(MapToolManager& manager) {
    manager.ResetCurrentBoardData();
}
[[gnu::noinline]] void MeasuredEditorEdit(MapToolManager& manager, engine::PointerEventData& press) {
    manager.OnSelectSlot(press);
}
[[gnu::noinline]] void MeasuredEditorFrame(engine::Engine& engine) {
    engine.Step();
}

// The editor scene with no server (its start-up load goes nowhere, so the loading overlay is put
// away here as the load's end would) and a shipped level open.
class EditorBench {
public:
    explicit EditorBench(int level) {
        dataDir_ = std::filesystem::temp_directory_path() / "match3-bench-editor";
        std::filesystem::create_directories(dataDir_);
        engine::EngineConfig config;
        config.headless = true;
        config.seed = 7;
        config.dataDir = dataDir_;
        engine_ = &engine::Engine::Init(config);
        content::ContentArt::Initialize();
        ServerDataTable::Instance()->LoadTableFromLocalFile();
        content::RegisterMapToolScene();
        content::OpenMapTool(level);
        engine_->RunFrames(2);
        manager_ = MapToolManager::Instance();
        if (manager_ && manager_->topMenu) manager_->topMenu->ChangeLevel(level);
        UIManager::Instance()->HideLoading();
        engine_->RunFrames(60);
    }
    ~EditorBench() {
        engine::Engine::Shutdown();
        std::error_code error;
        std::filesystem::remove_all(dataDir_, error);
    }
    engine::Engine& engine() { return *engine_; }
    MapToolManager* manager() { return manager_; }

private:
    std::filesystem::path dataDir_;
    engine::Engine* engine_ = nullptr;
    MapToolManager* manager_ = nullptr;
};

// Level 21 (jails and a row of generators) and level 40.
void BM_EditorRebuild(benchmark::State& state) {
    EditorBench bench(static_cast<int>(state.range(0)));
    if (!bench.manager() || !MapData::main || MapData::main->gid != state.range(0)) {
        state.SkipWithError("the level did not open; build the match3_tables target");
        return;
    }
    for (auto _ : state) {
        MeasuredEditorRebuild(*bench.manager());
        EndOfMeasure();
    }
}
BENCHMARK(BM_EditorRebuild)->Arg(21)->Arg(40)->Apply(CallCount)->Unit(benchmark::kMicrosecond);

// One press on a cell with the jelly tile chosen: the tile goes on, then off.
void BM_EditorCellEdit(benchmark::State& state) {
    EditorBench bench(21);
    MapToolManager* manager = bench.manager();
    if (!manager) {
        state.SkipWithError("the editor did not open");
        return;
    }
    manager->OnSelectItem(MapToolManager::MenuType::Slot, "J");
    engine::PointerEventData press;
    press.pointerCurrentRaycast.gameObject = manager->Slot(4, 4)->objParent.get();
    for (auto _ : state) {
        manager->prevInputDownSlot = {};
        MeasuredEditorEdit(*manager, press);
        EndOfMeasure();
    }
}
BENCHMARK(BM_EditorCellEdit)->Apply(CallCount)->Unit(benchmark::kMicrosecond);

// A frame of the editor with nothing happening.
void BM_EditorIdleFrame(benchmark::State& state) {
    EditorBench bench(21);
    for (auto _ : state) {
        MeasuredEditorFrame(bench.engine());
        EndOfMeasure();
    }
}
BENCHMARK(BM_EditorIdleFrame)->Apply(CallCount)->Unit(benchmark::kMicrosecond);

}  // namespace
