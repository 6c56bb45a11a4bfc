/*
 * Posts a bare ReqPacketBase and passes no callback for the answer.
 */
#include "player/NetRequestResume.h"

#include "player/ResPacketBase.h"

void NetRequestResume::Request() {
    SendForm<ResPacketBase>("resume", std::make_shared<ReqPacketBase>());
}
