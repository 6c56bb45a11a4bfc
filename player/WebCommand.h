#pragma once
// One game-server command with its typed answer record.
//
//   auto cmd = WebCommand<ResPacketBase>::MakeForm("resume", std::make_shared<ReqPacketBase>(), {});
//   NetworkManager::Instance()->PushWebCommand(cmd);
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "player/IPacketBaseError.h"
#include "player/NetReqCompleteHandler.h"
#include "player/WebCommandBase.h"

// Reads an answer text into a record; false with the reason when the text is not JSON or not an
// object. Defined for every answer record in NetPacketJson.cpp.
template <typename RES_PACKET>
bool ReadResPacket(std::string_view text, RES_PACKET& out, std::string& error);

template <typename RES_PACKET>
class WebCommand : public WebCommandBase {
public:
    using Handler = NetReqCompleteHandler<RES_PACKET>;

    std::shared_ptr<const ReqPacketBase> req;
    // Null until an answer was read.
    std::unique_ptr<RES_PACKET> res;
    Handler OnComplete;

    // Form fields to the game server's address + subUrl (the editor's with testMapTool); the
    // answer is compressed when req asks for it. tryRetry and ignoreNetworkOrder change nothing.
    static std::shared_ptr<WebCommand> MakeForm(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                                                Handler callback, bool testMapTool = false, bool tryRetry = false,
                                                bool ignoreNetworkOrder = false) {
        (void)tryRetry;
        (void)ignoreNetworkOrder;
        auto cmd = Make(std::move(subUrl), std::move(req), std::move(callback));
        cmd->IsRetComressed = cmd->req && cmd->req->zip == 1;
        cmd->MakeParam((testMapTool ? MapToolServerURL() : ServerURL()) + cmd->SubUrl);
        cmd->AES128(PacketKey());
        return cmd;
    }
    // Form fields to the level editor's address + subUrl + "?is_mobile=m".
    static std::shared_ptr<WebCommand> MakeFormForMapTool(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                                                          Handler callback, bool tryRetry = false) {
        (void)tryRetry;
        auto cmd = Make(std::move(subUrl), std::move(req), std::move(callback));
        cmd->MakeParam(MapToolServerURL() + cmd->SubUrl + "?is_mobile=m");
        cmd->AES128(PacketKey());
        return cmd;
    }
    // The record as a JSON body to the game server's address + subUrl.
    static std::shared_ptr<WebCommand> MakeCommand(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                                                   Handler callback, bool tryRetry = false) {
        (void)tryRetry;
        auto cmd = Make(std::move(subUrl), std::move(req), std::move(callback));
        cmd->requestBodyJson = true;
        cmd->MakeParam(ServerURL() + cmd->SubUrl);
        cmd->AES128(PacketKey());
        return cmd;
    }

    void Pack() override {
        reqBase = req;
        RequestString = req ? req->ToJsonText() : std::string("{}");
        if (RequestString.empty()) LogPackFailure("the request record cannot be written");
    }

    void UnPack(bool compressed) override {
        res.reset();
        if (compressed) {
            if (ResponseByteData.empty()) return;
            std::string text, error;
            if (!Gunzip(ResponseByteData, text, error)) {
                LogUnPackFailure(error);
                return;
            }
            ResponseStringData = std::move(text);
        } else if (ResponseStringData.empty()) {
            return;
        }
        auto read = std::make_unique<RES_PACKET>();
        std::string error;
        if (!ReadResPacket(ResponseStringData, *read, error)) {
            LogUnPackFailure(error);
            return;
        }
        read->originalJson = ResponseStringData;
        res = std::move(read);
    }

    void Complete() override {
        if (!OnComplete) return;
        if (!OnComplete.TargetAlive()) {
            LogGoneTarget(OnComplete.Method());
            return;
        }
        if (res) {
            bool good = true;
            if constexpr (std::is_base_of_v<IPacketBaseError, RES_PACKET>) good = !res->IsError();
            if (!good && res->crypt_fail <= 0) {
                LogRefusedAnswer();
                return;
            }
        }
        OnComplete(res.get());
    }

private:
    static std::shared_ptr<WebCommand> Make(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                                            Handler callback) {
        auto cmd = std::make_shared<WebCommand>();
        cmd->SubUrl = std::move(subUrl);
        cmd->OnComplete = std::move(callback);
        cmd->req = std::move(req);
        return cmd;
    }
};
