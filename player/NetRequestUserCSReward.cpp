/*
 * Fetches notices with the common fields alone and reports one back by its nid; only the fetch
 * takes a callback.
 */
#include "player/NetRequestUserCSReward.h"

#include "player/ReqPackageUserCSRewarded.h"

void NetRequestUserCSReward::Request(NetReqCompleteHandler<ResPacketUserCSReward> callback) {
    SendForm("get_user_notice", std::make_shared<ReqPacketBase>(), std::move(callback));
}

void NetRequestUserCSReward::RequestRewarded(int nid) {
    SendForm<ResPacketBase>("read_user_notice", std::make_shared<ReqPackageUserCSRewarded>(nid));
}
