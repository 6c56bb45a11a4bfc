/*
 * Ties the request and answer records to the JSON library. Each ENGINE_JSON_RECORD line lists the
 * fields that belong to one record, and ReadResPacket uses those forms to turn an answer text into
 * a typed record. Reading goes through three gates, each with its own error text: valid JSON, a
 * JSON object, the record's shape.
 */
#pragma once
// The JSON form of the game-server request and answer records, for the .cpp files that read or
// write them (this header brings in the JSON library).
#include "player/FacebookUserData.h"
#include "player/GameTableJson.h"
#include "player/LocationData.h"
#include "player/PackageDataUserCSReward.h"
#include "player/PackageDataUserCSRewardData.h"
#include "player/ReqPackageUserCSRewarded.h"
#include "player/ReqPacketBase.h"
#include "player/ReqPacketLevelClearRateLog.h"
#include "player/ReqPacketLoadGameTable.h"
#include "player/ReqPacketSaveUserData.h"
#include "player/ResPacketBase.h"
#include "player/ResPacketLevelClearRateLog.h"
#include "player/ResPacketLoadUserData.h"
#include "player/ResPacketUserCSReward.h"
#include "player/WebCommand.h"

// Reads an answer text into a record (declared in WebCommand.h); a .cpp that defines a record's
// JSON form instantiates it for the record.
template <typename RES_PACKET>
bool ReadResPacket(std::string_view text, RES_PACKET& out, std::string& error) {
    const auto parsed = engine::json::Parse(text);
    if (!parsed) {
        error = "the answer is not JSON";
        return false;
    }
    // Valid JSON of another kind, such as [1,2] or a bare string, stops here.
    if (!parsed->is_object()) {
        error = "the answer is not a JSON object";
        return false;
    }
    // The record is read into a local first, so on failure out keeps its old content. On success
    // error is left as the caller passed it.
    auto read = engine::json::FromJson<RES_PACKET>(*parsed);
    if (!read) {
        error = "the answer does not have the shape of the record";
        return false;
    }
    out = std::move(*read);
    return true;
}

// These two lists are pasted into the records below, so a name added here reaches all the records
// that use the macro and must be a member of each.
#define NET_REQ_COMMON_FIELDS device, device_id, userversion, signed_key, access_token, ad_id, order, zip
#define NET_RES_COMMON_FIELDS crypt_fail, network_result, order, originalJson

// Derived records repeat the common fields because the macro takes one flat list.
// PackageDataUserCSRewardData comes before PackageDataUserCSReward, which holds a vector of it.
ENGINE_JSON_RECORD(ReqPacketBase, NET_REQ_COMMON_FIELDS)
ENGINE_JSON_RECORD(ReqPacketLoadGameTable, NET_REQ_COMMON_FIELDS, data_info, patch)
ENGINE_JSON_RECORD(ReqPacketLevelClearRateLog, NET_REQ_COMMON_FIELDS, gid)
ENGINE_JSON_RECORD(ReqPackageUserCSRewarded, NET_REQ_COMMON_FIELDS, nid)
ENGINE_JSON_RECORD(FacebookUserData, gid, coin, all_clear_level, first_play, pay_count, pay_total, pay_double_shop,
                   step_package_index, count_fail_streak, booster_1, booster_2, booster_3, booster_4, booster_5,
                   booster_6, booster_7, booster_8, booster_9, booster_10, last_login_datetime, last_daily_bonus, etc_1)
ENGINE_JSON_RECORD(ReqPacketSaveUserData, NET_REQ_COMMON_FIELDS, user_data)

ENGINE_JSON_RECORD(ResPacketBase, NET_RES_COMMON_FIELDS)
ENGINE_JSON_RECORD(ResPacketLevelClearRateLog, NET_RES_COMMON_FIELDS)
ENGINE_JSON_RECORD(PackageDataUserCSRewardData, nid, uid, message, item_idx, item_count, is_read)
ENGINE_JSON_RECORD(PackageDataUserCSReward, error, result, user_notice)
ENGINE_JSON_RECORD(ResPacketUserCSReward, NET_RES_COMMON_FIELDS, m_USER_NOTICE)
ENGINE_JSON_RECORD(ResPacketLoadUserData, NET_RES_COMMON_FIELDS, f_USER_DATA)
ENGINE_JSON_RECORD(LocationData, countryCode)
