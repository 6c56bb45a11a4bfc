#pragma once
// "load_game" to the level editor's server: every level record, or one level's.
#include "player/NetRequestBase.h"
#include "player/ResPacketLoadGameData.h"

class NetRequestLoadGameData : public NetRequestBase {
public:
    static void Request(NetReqCompleteHandler<ResPacketLoadGameData> callback);
    static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback);
};
