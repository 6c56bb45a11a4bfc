#pragma once
// The JSON form of the game-table records, for the .cpp files that read or write them (this header
// brings in the JSON library, so no other header includes it).
#include <optional>

#include "engine/io/Json.h"
#include "level/PacketGameLevelData.h"
#include "level/PacketGameMapData.h"
#include "player/PacketDataBase.h"
#include "player/PacketDataLanguage.h"
#include "player/PacketDataLanguageData.h"
#include "player/PacketDataOption.h"
#include "player/PacketDataSpecCoin.h"
#include "player/PacketDataTableVersion.h"
#include "player/ResPacketCheckTableVersion.h"
#include "player/ResPacketLoadGameData.h"
#include "player/ResPacketLoadGameTable.h"
#include "player/ResPacketLoadMapData.h"

// A table an answer leaves out is null in the JSON and absent in the record.
template <typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(nlohmann::json& j, const std::optional<T>& value) {
        j = value ? ::engine::json::ToJson(*value) : nlohmann::json(nullptr);
    }
    static void from_json(const nlohmann::json& j, std::optional<T>& value) {
        value.reset();
        T read{};
        if (!j.is_null() && ::engine::json::detail::Read(j, read)) value = std::move(read);
    }
};

ENGINE_JSON_RECORD(PacketDataBase, error, result)
ENGINE_JSON_RECORD(PacketDataSpecCoin, coin, lid, mark, price, rate, view, secret_sale_add, coin_shop_add)
ENGINE_JSON_RECORD(PacketDataOption, option_id, option_value)
ENGINE_JSON_RECORD(PacketDataTableVersion, seq, table_name, table_version)
ENGINE_JSON_RECORD(PacketDataLanguageData, lang_key, lang_value)
ENGINE_JSON_RECORD(PacketDataLanguage, error, result, mobile_lang)
ENGINE_JSON_RECORD(PacketGameLevelData, ab_test, arrival_time, collect_data, game_mode, gid, map_count, map_mode,
                   move_count, res_level, res_star, star_point_1, star_point_2, star_point_3)
ENGINE_JSON_RECORD(PacketGameMapData, board_data, drop, drop_block_prob, gid, map_param, mid, moving, road, rotation)
ENGINE_JSON_RECORD(ResPacketCheckTableVersion, crypt_fail, network_result, order, originalJson, m_DATA_VERSION,
                   is_age_on)
ENGINE_JSON_RECORD(ResPacketLoadGameData, crypt_fail, network_result, order, originalJson, game)
ENGINE_JSON_RECORD(ResPacketLoadMapData, crypt_fail, network_result, order, originalJson, map)
ENGINE_JSON_RECORD(ResPacketLoadGameTable, crypt_fail, network_result, order, originalJson, m_SPEC_COIN, m_SPEC_GAME,
                   m_SPEC_MAP, m_SPEC_OPTION)
