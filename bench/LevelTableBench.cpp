// Reading the built-in level and board tables: decipher, parse, fill the level model's tables and
// build every level from them. Reported per level of the table.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "level/MapData.h"
#include "player/DataEncryption.h"
#include "player/GameTableJson.h"

namespace {

void BM_ReadLevelTables(benchmark::State& state) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    // Both texts are loaded once, before the loop, so the timing covers deciphering, parsing and
    // building but not the loading.
    const auto levelFile = engine::Resources::LoadText("Table/LevelData");
    const auto boardFile = engine::Resources::LoadText("Table/MapData");
    if (!levelFile || !boardFile) {
        state.SkipWithError("the built-in tables are missing; build the match3_tables target");
        return;
    }
    std::size_t levels = 0;
    for (auto _ : state) {
        const auto levelJson = DataEncryption::DecryptString(*levelFile);
        const auto boardJson = DataEncryption::DecryptString(*boardFile);
        // A failed decipher becomes empty text, and a failed parse becomes an empty list below, so
        // bad data does not stop the round or report an error here.
        const auto levelRows = engine::json::ReadRecord<std::vector<PacketGameLevelData>>(levelJson.value_or(""));
        const auto boardRows = engine::json::ReadRecord<std::vector<PacketGameMapData>>(boardJson.value_or(""));
        MapData::ReceiveServerGameData(levelRows.value_or(std::vector<PacketGameLevelData>{}));
        MapData::ReceiveServerMapData(boardRows.value_or(std::vector<PacketGameMapData>{}));
        for (const auto& [gid, record] : MapData::dicServerGameData) {
            MapData level(gid);
            // Using the built board data keeps the compiler from dropping the construction as
            // unused work.
            benchmark::DoNotOptimize(level.listBoardData.data());
        }
        levels += MapData::dicServerGameData.size();
    }
    state.counters["levels"] = static_cast<double>(MapData::dicServerGameData.size());
    // The inverted rate divides the elapsed time by the levels summed over all rounds: 10 rounds
    // of 100 levels in 2 s give 2 ms per level.
    state.counters["time_per_level"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadLevelTables)->Unit(benchmark::kMillisecond);

}  // namespace
