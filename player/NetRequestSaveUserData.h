#pragma once
// "canvas/save": the player's progress as a JSON body. Nothing calls it.
#include "player/NetRequestBase.h"
#include "player/ResPacketBase.h"

class NetRequestSaveUserData : public NetRequestBase {
public:
    static void Request(NetReqCompleteHandler<ResPacketBase> callback);
};
