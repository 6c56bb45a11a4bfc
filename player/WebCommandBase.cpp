#include "player/WebCommandBase.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "player/NetworkManager.h"

void WebCommandBase::SetResponseStringData(std::string data) {
    ResponseStringData = std::move(data);
    UnPack(IsRetComressed);
}

void WebCommandBase::SetResponseByteData(std::vector<std::uint8_t> bytes) {
    ResponseByteData = std::move(bytes);
    UnPack(IsRetComressed);
}

void WebCommandBase::MakeParam(std::string url) {
    URL = std::move(url);
    TimeOut = DefaultTimeout;
    MakeKey();
}

void WebCommandBase::MakeKey() {
    const std::lock_guard lock(GenKeyLock);
    CommandKey = ++GenKey;
}

std::string WebCommandBase::ServerURL() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->URL : std::string();
}

std::string WebCommandBase::MapToolServerURL() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->MapToolURL : std::string();
}

std::string WebCommandBase::PacketKey() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->GetPacketKey() : std::string();
}

bool WebCommandBase::Gunzip(const std::vector<std::uint8_t>& bytes, std::string& text, std::string& error) {
    auto inflated =
        engine::Gzip::Decompress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!inflated) {
        error = "the answer is not gzip data";
        return false;
    }
    text = std::move(*inflated);
    return true;
}

void WebCommandBase::LogUnPackFailure(std::string_view error) {
    engine::Debug::LogWarning(fmt::format("WebCommand.UnPack Exception({0})", error));
}

void WebCommandBase::LogPackFailure(std::string_view error) {
    engine::Debug::Log(fmt::format("WebCommand.Pack Exception({0})", error));
}

void WebCommandBase::LogGoneTarget(std::string_view method) {
    engine::Debug::Log(fmt::format("WebCommand.Complete Delegate.Target is Equal Null[{0}]", method));
}

std::string WebCommandBase::MaskedRequestString() const {
    auto parsed = engine::json::Parse(RequestString);
    if (!parsed || !parsed->is_object()) return "***";
    for (const char* secret : {"access_token", "device_id", "ad_id"})
        if (parsed->contains(secret)) (*parsed)[secret] = "***";
    return engine::json::Dump(*parsed);
}

void WebCommandBase::LogRefusedAnswer() const {
    if (!RequestString.empty()) engine::Debug::Log("Network Error:" + SubUrl + " : req :" + MaskedRequestString());
    engine::Debug::LogWarning("Net IsError()");
}
