#pragma once
// The base of the request senders: each builds a record, makes a command for one path and pushes
// it to NetworkManager.
#include <memory>
#include <string>

#include "player/NetworkManager.h"
#include "player/WebCommand.h"

class NetRequestBase {
protected:
    template <typename RES_PACKET>
    static void SendForm(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                         NetReqCompleteHandler<RES_PACKET> callback = {}) {
        Push(WebCommand<RES_PACKET>::MakeForm(std::move(subUrl), std::move(req), std::move(callback)));
    }
    template <typename RES_PACKET>
    static void SendJson(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                         NetReqCompleteHandler<RES_PACKET> callback = {}) {
        Push(WebCommand<RES_PACKET>::MakeCommand(std::move(subUrl), std::move(req), std::move(callback)));
    }
    static void Push(std::shared_ptr<WebCommandBase> cmd) {
        NetworkManager* manager = NetworkManager::Instance();
        if (!manager) return;
        manager->IsConnecting = true;
        manager->PushWebCommand(std::move(cmd));
    }
};
