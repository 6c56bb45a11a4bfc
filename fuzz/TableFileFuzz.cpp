// Deciphering a table file and reading the tables in it. The input is a stored file's text;
// whatever it deciphers to (and the input itself, to reach the JSON readers directly) is read as
// every table the game keeps, and the level tables are handed to the level model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "level/MapData.h"
#include "player/DataEncryption.h"
#include "player/GameTableJson.h"

namespace {

void ReadTables(std::string_view text) {
    using engine::json::ReadRecord;
    ReadRecord<std::vector<PacketDataSpecCoin>>(text);
    ReadRecord<std::vector<PacketDataOption>>(text);
    ReadRecord<ResPacketCheckTableVersion>(text);
    ReadRecord<ResPacketLoadGameTable>(text);
    std::vector<PacketGameLevelData> levels;
    if (auto rows = ReadRecord<std::vector<PacketGameLevelData>>(text)) levels = std::move(*rows);
    if (auto wrapped = ReadRecord<ResPacketLoadGameData>(text))
        levels.insert(levels.end(), wrapped->game.begin(), wrapped->game.end());
    std::vector<PacketGameMapData> boards;
    if (auto rows = ReadRecord<std::vector<PacketGameMapData>>(text)) boards = std::move(*rows);
    if (auto wrapped = ReadRecord<ResPacketLoadMapData>(text))
        boards.insert(boards.end(), wrapped->map.begin(), wrapped->map.end());
    MapData::ReceiveServerGameData(levels);
    MapData::ReceiveServerMapData(boards);
    int built = 0;
    for (const auto& [gid, record] : MapData::dicServerGameData) {
        if (++built > 50) break;
        const MapData level(gid);
        (void)PacketGameLevelData(level);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto text = DataEncryption::DecryptString(input)) {
        ReadTables(*text);
        if (DataEncryption::DecryptString(DataEncryption::EncryptString(*text)) != *text) __builtin_trap();
    }
    ReadTables(input);
    return 0;
}
