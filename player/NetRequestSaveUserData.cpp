/*
 * Hands a ReqPacketSaveUserData, built without arguments, to SendJson rather than SendForm.
 */
#include "player/NetRequestSaveUserData.h"

#include "player/ReqPacketSaveUserData.h"

void NetRequestSaveUserData::Request(NetReqCompleteHandler<ResPacketBase> callback) {
    SendJson("canvas/save", std::make_shared<ReqPacketSaveUserData>(), std::move(callback));
}
