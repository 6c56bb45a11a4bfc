/*
 * Both requests send the same record as a form and differ only in the path. With no callback to
 * deduce it from, the answer type is named explicitly.
 */
#include "player/NetRequestLevelClearRateLog.h"

#include "player/ReqPacketLevelClearRateLog.h"
#include "player/ResPacketLevelClearRateLog.h"

void NetRequestLevelClearRateLog::RequestLevelStart(int gid) {
    SendForm<ResPacketLevelClearRateLog>("game_start", std::make_shared<ReqPacketLevelClearRateLog>(gid));
}

void NetRequestLevelClearRateLog::RequestLevelClear(int gid) {
    SendForm<ResPacketLevelClearRateLog>("game_end", std::make_shared<ReqPacketLevelClearRateLog>(gid));
}
