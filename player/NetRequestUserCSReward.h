#pragma once
// The support rewards: "get_user_notice" asks for the notices waiting for this device,
// "read_user_notice" tells the server a notice's reward was given.
#include "player/NetRequestBase.h"
#include "player/ResPacketUserCSReward.h"

class NetRequestUserCSReward : public NetRequestBase {
public:
    static void Request(NetReqCompleteHandler<ResPacketUserCSReward> callback);
    static void RequestRewarded(int nid);
};
