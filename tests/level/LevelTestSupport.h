#pragma once
// Helpers of the level data tests: board texts built cell by cell, and a fixture that empties the
// level model's static tables around each test and captures the log.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "level/PacketGameMapData.h"

namespace level_test {

// An 81-cell board_data text: "R" everywhere but the cells given as {x, y} -> text.
inline std::string BoardText(const std::map<std::pair<int, int>, std::string>& cells = {}) {
    std::string out;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (x > 0 || y > 0) out += ',';
            const auto found = cells.find({x, y});
            out += found == cells.end() ? "R" : found->second;
        }
    }
    return out;
}

inline PacketGameMapData BoardRecord(int gid, int mid, std::string boardData) {
    PacketGameMapData record;
    record.gid = gid;
    record.mid = mid;
    record.board_data = std::move(boardData);
    return record;
}

inline PacketGameLevelData LevelRecord(int gid, int mapCount = 1, GoalTarget goal = GoalTarget::Score) {
    PacketGameLevelData record;
    record.gid = gid;
    record.map_count = mapCount;
    record.game_mode = engine::ToUnderlying(goal);
    record.move_count = 25;
    record.star_point_1 = 1000;
    record.star_point_2 = 2000;
    record.star_point_3 = 3000;
    return record;
}

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        engine::Debug::SetEchoLevel(engine::LogType::Error);
        engine::Random::InitState(1234);
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        Clear();
        engine::Debug::SetEchoLevel(engine::LogType::Log);
    }
    static void Clear() {
        MapData::dicServerGameData.clear();
        MapData::dicArrayServerMapData.clear();
        MapData::main.reset();
        MapData::MaxEpisode = 1;
        MapData::SetLocalLevelTableLoader(nullptr);
    }
    std::unique_ptr<engine::LogCapture> log;
};

}  // namespace level_test
