/*
 * Carries a command from PushWebCommand through POST into a WaitForRequest routine, which fills
 * the command with the answer and completes it. inFlight_ holds a handle to each request still
 * awaited: POST adds it, Forget removes it when the wait ends, and AbandonAll empties the list.
 */
#include "player/NetworkManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "frame/GlobalSetting.h"
#include "level/QbUtils.h"
#include "player/IRVManager.h"
#include "player/WebCommandBase.h"

namespace {
// A form field longer than this sends the whole form as multipart.
constexpr std::size_t kLongestUrlEncodedField = 256;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). A two-byte letter
// such as C3 A9 counts once.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

NetworkManager::NetworkManager()
    : URL(GlobalSetting::GameServerURL),
      MapToolURL(GlobalSetting::MapToolURL.empty() ? GlobalSetting::GameServerURL : GlobalSetting::MapToolURL) {}

void NetworkManager::Awake() {
    MonoSingleton<NetworkManager>::Awake();
    // The web client never waits for an interim "100 Continue" answer.
    EncryptOn = false;
    IsConnecting = false;
}

void NetworkManager::PushWebCommand(std::shared_ptr<WebCommandBase> cmd) {
    if (!cmd) return;
    if (IRVManager::CurrentNetStatus() == engine::ReachabilityStatus::Offline) {
        AbandonAll();
        return;
    }
    // Pack comes before POST, which reads the command's RequestString and headers.
    cmd->Pack();
    POST(std::move(cmd));
}

void NetworkManager::POST(std::shared_ptr<WebCommandBase> cmd) {
    auto build = [&]() {
        if (cmd->requestBodyJson)
            return engine::WebRequest::PostRaw(
                cmd->URL, cmd->RequestString,
                {{"Content-Type", "application/json"}, {"Content-Length", std::to_string(cmd->RequestString.size())}});
        engine::WebRequest::Fields fields;
        bool multipart = false;
        // Null values are left out of the form. One value of 257 characters turns the whole form
        // into multipart, and later short values do not turn it back; 256 characters still go
        // URL-encoded.
        for (auto& [name, value] : QbUtils::JsonToDict(cmd->RequestString)) {
            if (!value) continue;
            multipart = multipart || CharacterCount(*value) > kLongestUrlEncodedField;
            fields.emplace_back(name, std::move(*value));
        }
        return multipart ? engine::WebRequest::PostMultipart(cmd->URL, fields)
                         : engine::WebRequest::Post(cmd->URL, fields);
    };
    engine::WebRequest request = build();
    for (const auto& [name, value] : cmd->RequestHeaders) request.SetRequestHeader(name, value);
    request.SetTimeout(HttpTimeout);
    // Listed before the routine starts, so Forget finds the request however soon the wait ends.
    inFlight_.push_back(request);
    StartRoutine(WaitForRequest(request, std::move(cmd)));
}

// Both parameters are taken by value: the routine outlives the POST call that starts it, and
// references would dangle after the first suspension.
engine::Routine NetworkManager::WaitForRequest(engine::WebRequest request, std::shared_ptr<WebCommandBase> cmd) {
    auto operation = request.Send();
    co_await operation;
    // Removed before the result is looked at, so the AbandonAll calls below abort only the other
    // requests.
    Forget(request);
    switch (operation->result()) {
        case engine::WebRequestResult::TransportError:
            engine::Debug::LogError(fmt::format("Http Error({0}): {1}", cmd->URL, operation->error()));
            AbandonAll();
            co_return;
        case engine::WebRequestResult::Timeout:
            engine::Debug::Log(fmt::format("Http Timeout({0})", cmd->URL));
            AbandonAll();
            co_return;
        default:
            break;
    }
    // Whatever the status, the body is read as an answer.
    if (cmd->IsRetComressed) {
        const auto bytes = operation->bytes();
        cmd->ResponseByteData.assign(bytes.begin(), bytes.end());
        cmd->UnPack(true);
    } else {
        cmd->ResponseStringData = operation->text();
        cmd->UnPack(false);
    }
    cmd->Complete();
}

void NetworkManager::AbandonAll() {
    IsConnecting = false;
    // The routines are stopped before the transfers are aborted, so none of them resumes to handle
    // its own abort as a result.
    StopAllRoutines();
    auto abandoned = std::move(inFlight_);
    inFlight_.clear();
    for (auto& request : abandoned) request.Abort();
}

void NetworkManager::Forget(const engine::WebRequest& request) {
    std::erase_if(inFlight_, [&](const engine::WebRequest& r) { return r.operation() == request.operation(); });
}

// IsConnecting is raised before the push because an offline push lowers it again through
// AbandonAll.
void NetworkManager::StartNetwork(std::shared_ptr<WebCommandBase> cmd) {
    IsConnecting = true;
    PushWebCommand(std::move(cmd));
}

void NetworkManager::StopNetwork(const std::string&, std::shared_ptr<WebCommandBase>, bool) {
    AbandonAll();
}
