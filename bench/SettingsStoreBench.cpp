// A frame that changes a setting, with the settings store free and while another connection is in
// the middle of a write to it: the frame's save never waits for the lock, so both cost about the
// same.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"

namespace {

void BM_FrameSavingASetting(benchmark::State& state) {
    char pattern[] = "/tmp/match3-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Debug::SetEchoEnabled(false);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = folder;
    engine::Engine& eng = engine::Engine::Init(config);
    engine::PlayerPrefs::SetInt("coins", 0);
    eng.Step();
    sqlite3* other = nullptr;
    if (state.range(0) == 1) {
        const std::string store = std::string(folder) + "/prefs.sqlite";
        if (sqlite3_open(store.c_str(), &other) != SQLITE_OK ||
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the store could not be locked");
    }
    int coins = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("coins", ++coins);
        eng.Step();
    }
    state.SetLabel(state.range(0) == 1 ? "store in use by another program" : "store free");
    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    engine::Engine::Shutdown();
    std::filesystem::remove_all(folder);
    engine::Debug::SetEchoEnabled(true);
}
BENCHMARK(BM_FrameSavingASetting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
