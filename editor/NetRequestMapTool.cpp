// The level editor's senders and the JSON form of their records.
#include "editor/NetRequestMapTool.h"

#include "editor/NetRequestLoadGameData.h"
#include "editor/NetRequestLoadMapData.h"
#include "editor/NetRequestSaveGameData.h"
#include "editor/NetRequestSaveMapData.h"
#include "editor/ReqPacketLoadGameData.h"
#include "editor/ReqPacketLoadMapData.h"
#include "editor/ReqPacketReloadGameData.h"
#include "editor/ReqPacketReloadMapData.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "player/NetPacketJson.h"

// These lists name the fields that belong to each record's JSON form. The two reload packets
// differ from the plain load ones by gid, which narrows the request to one level. The two save
// answers add only mid to the common fields, and the save chain judges success by it.
ENGINE_JSON_RECORD(ReqPacketLoadGameData, NET_REQ_COMMON_FIELDS, ab_test)
ENGINE_JSON_RECORD(ReqPacketLoadMapData, NET_REQ_COMMON_FIELDS, ab_test)
ENGINE_JSON_RECORD(ReqPacketReloadGameData, NET_REQ_COMMON_FIELDS, ab_test, gid)
ENGINE_JSON_RECORD(ReqPacketReloadMapData, NET_REQ_COMMON_FIELDS, ab_test, gid)
ENGINE_JSON_RECORD(ReqPacketSaveGameData, NET_REQ_COMMON_FIELDS, ab_test, collect_data, game_mode, gid, map_count,
                   map_mode, move_count, res_level, res_star, star_point_1, star_point_2, star_point_3, type)
ENGINE_JSON_RECORD(ReqPacketSaveMapData, NET_REQ_COMMON_FIELDS, ab_test, board_data, drop, drop_block_prob, gid,
                   map_param, mid, moving, road, rotation)
ENGINE_JSON_RECORD(ReqPacketClearAllMapData, NET_REQ_COMMON_FIELDS, ab_test, del, gid, map_count, mid)
ENGINE_JSON_RECORD(ResPacketSaveGameData, NET_RES_COMMON_FIELDS, mid)
ENGINE_JSON_RECORD(ResPacketSaveMapData, NET_RES_COMMON_FIELDS, mid)

template bool ReadResPacket(std::string_view, ResPacketSaveGameData&, std::string&);
// Explicit instantiation places this reader's code in this translation unit, where the record's
// field list is in view, so other units can link to it without that list.
template bool ReadResPacket(std::string_view, ResPacketSaveMapData&, std::string&);

// The same body is repeated in each packet because *this has the type of the class it is written
// in; one version in a shared base would hand WriteRecord only the base type.
std::string ReqPacketLoadGameData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketLoadMapData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketReloadGameData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketReloadMapData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketSaveGameData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketSaveMapData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketClearAllMapData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}

// Both loads pass false as the last argument of Send and the three saves below pass true, so a new
// sender has to pick its side.
void NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketLoadGameData> callback) {
    NetRequestMapTool::Send("load_game", std::make_shared<ReqPacketLoadGameData>(), std::move(callback), false);
}
// The command is the same as for loading everything; only the packet, which carries the gid, asks
// for a single level.
void NetRequestLoadGameData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback) {
    NetRequestMapTool::Send("load_game", std::make_shared<ReqPacketReloadGameData>(reloadGid), std::move(callback),
                            false);
}
void NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketLoadMapData> callback) {
    NetRequestMapTool::Send("load_map", std::make_shared<ReqPacketLoadMapData>(), std::move(callback), false);
}
void NetRequestLoadMapData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback) {
    NetRequestMapTool::Send("load_map", std::make_shared<ReqPacketReloadMapData>(reloadGid), std::move(callback),
                            false);
}
// The packet is taken by value and moved into shared ownership, so it does not depend on the
// caller's local variable, which is gone before the answer comes.
void NetRequestSaveGameData::Request(ReqPacketSaveGameData req, NetReqCompleteHandler<ResPacketSaveGameData> callback) {
    NetRequestMapTool::Send("save_game", std::make_shared<ReqPacketSaveGameData>(std::move(req)), std::move(callback),
                            true);
}
void NetRequestSaveMapData::Request(ReqPacketSaveMapData req, NetReqCompleteHandler<ResPacketSaveMapData> callback) {
    NetRequestMapTool::Send("save_map", std::make_shared<ReqPacketSaveMapData>(std::move(req)), std::move(callback),
                            true);
}
// Clearing goes out under the same command as saving a board and differs only in its packet, which
// has del and map_count but no board_data. The answer type is shared too.
void NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData req,
                                               NetReqCompleteHandler<ResPacketSaveMapData> callback) {
    NetRequestMapTool::Send("save_map", std::make_shared<ReqPacketClearAllMapData>(std::move(req)), std::move(callback),
                            true);
}
