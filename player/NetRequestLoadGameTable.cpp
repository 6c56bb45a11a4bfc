/*
 * Both requests post the same record type to one path; its first argument, 1 for the version check
 * and 0 for the load, tells them apart. The callback's type selects the answer record.
 */
#include "player/NetRequestLoadGameTable.h"

#include "player/ReqPacketLoadGameTable.h"

void NetRequestLoadGameTable::RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback) {
    SendForm("game_data", std::make_shared<ReqPacketLoadGameTable>(1, ""), std::move(callback));
}

void NetRequestLoadGameTable::Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback,
                                      const std::string& tableInfoListValue) {
    SendForm("game_data", std::make_shared<ReqPacketLoadGameTable>(0, tableInfoListValue), std::move(callback));
}
