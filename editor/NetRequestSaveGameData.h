#pragma once
// "save_game" to the level editor's server, with the editor's credential.
#include "editor/ReqPacketSaveGameData.h"
#include "editor/ResPacketSaveGameData.h"
#include "player/NetRequestBase.h"

class NetRequestSaveGameData : public NetRequestBase {
public:
    static void Request(ReqPacketSaveGameData req, NetReqCompleteHandler<ResPacketSaveGameData> callback);
};
