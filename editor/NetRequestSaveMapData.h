#pragma once
// "save_map" to the level editor's server, with the editor's credential: one board, or the
// request that clears a level's boards.
#include "editor/ReqPacketClearAllMapData.h"
#include "editor/ReqPacketSaveMapData.h"
#include "editor/ResPacketSaveMapData.h"
#include "player/NetRequestBase.h"

class NetRequestSaveMapData : public NetRequestBase {
public:
    static void Request(ReqPacketSaveMapData req, NetReqCompleteHandler<ResPacketSaveMapData> callback);
    static void RequestClearAllMap(ReqPacketClearAllMapData req, NetReqCompleteHandler<ResPacketSaveMapData> callback);
};
