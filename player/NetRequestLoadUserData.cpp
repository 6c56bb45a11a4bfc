/*
 * Posts the common fields alone; the callback's type selects the answer record.
 */
#include "player/NetRequestLoadUserData.h"

void NetRequestLoadUserData::Request(NetReqCompleteHandler<ResPacketLoadUserData> callback) {
    SendForm("canvas/load", std::make_shared<ReqPacketBase>(), std::move(callback));
}
