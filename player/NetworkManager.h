#pragma once
// Every exchange with the game server: posts a command's record while the network is not
// offline, waits for the answer in a routine of its own and hands it to the command. No queue,
// no retries: a transport failure or time-out of any request abandons every request in flight,
// and no callback is called for an abandoned or dropped command.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/WebRequest.h"
#include "frame/MonoSingleton.h"

class WebCommandBase;

class NetworkManager : public MonoSingleton<NetworkManager> {
public:
    // The HTTP client's time-out for one request, in seconds.
    static inline int HttpTimeout = 15;

    // Taken from GlobalSetting::GameServerURL when the manager is made; never changed after.
    std::string URL;
    // The level editor's server: GlobalSetting::MapToolURL, else the game server's.
    std::string MapToolURL;
    bool IsConnecting = false;
    std::string PacketKey;
    bool EncryptOn = false;

    NetworkManager();
    void Awake() override;

    // The one way in: sent unless the reachability status is Offline, which drops it and
    // abandons every request in flight.
    void PushWebCommand(std::shared_ptr<WebCommandBase> cmd);
    void POST(std::shared_ptr<WebCommandBase> cmd);
    // Kept with the layer; nothing calls them.
    void StartNetwork(std::shared_ptr<WebCommandBase> cmd);
    void StopNetwork(const std::string& errMsg, std::shared_ptr<WebCommandBase> cmd, bool showErrorPopup);
    std::string GetPacketKey() const { return EncryptOn ? PacketKey : std::string(); }

    // Requests whose answer is awaited.
    std::size_t RequestsInFlight() const { return inFlight_.size(); }

private:
    engine::Routine WaitForRequest(engine::WebRequest request, std::shared_ptr<WebCommandBase> cmd);
    // Stops every waiting routine and aborts their transfers.
    void AbandonAll();
    void Forget(const engine::WebRequest& request);

    std::vector<engine::WebRequest> inFlight_;
};
