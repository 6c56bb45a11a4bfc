#pragma once
// The road of every level editor command: form fields to the editor's address + path +
// "?is_mobile=m", the answer never compressed; saves carry the editor's credential.
#include <memory>
#include <string>

#include "editor/EditorCredential.h"
#include "player/NetRequestBase.h"

class NetRequestMapTool : public NetRequestBase {
public:
    template <typename RES_PACKET>
    static void Send(std::string subUrl, std::shared_ptr<const ReqPacketBase> req,
                     NetReqCompleteHandler<RES_PACKET> callback, bool withCredential) {
        auto cmd = WebCommand<RES_PACKET>::MakeFormForMapTool(std::move(subUrl), std::move(req), std::move(callback));
        if (withCredential) EditorCredential::Apply(*cmd);
        Push(std::move(cmd));
    }
};
