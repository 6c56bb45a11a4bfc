#pragma once
// "canvas/load": the server's copy of the player's progress. Nothing calls it.
#include "player/NetRequestBase.h"
#include "player/ResPacketLoadUserData.h"

class NetRequestLoadUserData : public NetRequestBase {
public:
    static void Request(NetReqCompleteHandler<ResPacketLoadUserData> callback);
};
