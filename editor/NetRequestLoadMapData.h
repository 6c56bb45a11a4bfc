#pragma once
// "load_map" to the level editor's server: every board record, or one level's boards.
#include "player/NetRequestBase.h"
#include "player/ResPacketLoadMapData.h"

class NetRequestLoadMapData : public NetRequestBase {
public:
    static void Request(NetReqCompleteHandler<ResPacketLoadMapData> callback);
    static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback);
};
