// The reader and writer of the level and board records. The input is the record's text fields,
// one a line: board_data, road, drop, drop_block_prob, moving, rotation, map_param, collect_data,
// map_mode, game_mode. Reading never fails, the first board fills, and what the writer writes
// reads back into a record it writes again unchanged (every loss happens on the first write).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "fuzz/QuietLog.h"
#include "level/MapData.h"
#include "level/RecordText.h"

namespace {

struct Written {
    PacketGameLevelData level;
    PacketGameMapData board;
    bool operator==(const Written& o) const {
        return level.collect_data == o.level.collect_data && level.map_mode == o.level.map_mode &&
               board.board_data == o.board.board_data && board.road == o.board.road && board.drop == o.board.drop &&
               board.drop_block_prob == o.board.drop_block_prob && board.moving == o.board.moving &&
               board.rotation == o.board.rotation && board.map_param == o.board.map_param;
    }
};

// Puts the records in the tables, reads the level and writes it back.
Written ReadAndWrite(const PacketGameLevelData& levelRecord, const PacketGameMapData& boardRecord) {
    MapData::ReceiveServerGameData({levelRecord});
    MapData::ReceiveServerMapData({boardRecord});
    const MapData level(levelRecord.gid);
    Written out{PacketGameLevelData(level), {}};
    if (level.SubMapCount() > 0) out.board = PacketGameMapData(level.gid, 1, level.target, level.listBoardData[0]);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto fields = RecordText::Split(input, '\n');
    fields.resize(10);

    PacketGameMapData board;
    board.gid = 1;
    board.mid = 1;
    board.board_data = fields[0];
    board.road = fields[1];
    board.drop = fields[2];
    board.drop_block_prob = fields[3];
    board.moving = fields[4];
    board.rotation = fields[5];
    board.map_param = fields[6];
    PacketGameLevelData level;
    level.gid = 1;
    level.map_count = 1;
    level.collect_data = fields[7];
    level.map_mode = fields[8];
    level.game_mode = RecordText::ParseInt(fields[9]);

    const Written first = ReadAndWrite(level, board);
    const Written second = ReadAndWrite(first.level, first.board);
    const Written third = ReadAndWrite(second.level, second.board);
    if (!(second == third)) __builtin_trap();

    engine::Random::InitState(static_cast<std::uint32_t>(size));
    MapData::main = std::make_shared<MapData>(1);
    MapBoardData& played = MapData::main->CurrentMapBoardData();
    played.InitForGamePlay();
    played.FirstChipGeneration();
    for (const auto& column : played.chips)
        for (int colour : column)
            if (colour < -1 || colour > 10) __builtin_trap();
    MapData::main.reset();
    return 0;
}
