#pragma once
// "game_data": the table-version check and the load of the outdated tables.
#include <string>

#include "player/NetRequestBase.h"
#include "player/ResPacketCheckTableVersion.h"
#include "player/ResPacketLoadGameTable.h"

class NetRequestLoadGameTable : public NetRequestBase {
public:
    static void RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback);
    // tableInfoListValue: the table names, joined by ",".
    static void Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback, const std::string& tableInfoListValue);
};
