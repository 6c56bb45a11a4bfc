#pragma once
// May the network be used now? The gate over the reachability verifier: every game-server request
// is let through or dropped by its status. With no game-server address the status stays Offline
// and nothing is probed; with one it probes the address every 30 s.
#include "engine/core/Object.h"
#include "engine/io/ReachabilityVerifier.h"
#include "frame/MonoSingleton.h"

class IRVManager : public MonoSingleton<IRVManager> {
public:
    // Bound in scene data; made on the manager's object when not bound.
    engine::Ref<engine::ReachabilityVerifier> verifier;

    // Registers the status-change handler and gives the verifier the game server's address.
    void Awake() override;

    // Read afresh from the verifier at every call; Offline when no manager can be made.
    static engine::ReachabilityStatus CurrentNetStatus();
    // The verifier's status-change handler.
    void netStatusChanged(engine::ReachabilityStatus newStatus);
    // After a change: restarts the store when the network came back after its start failed.
    void CheckCurrentNetStatus();

private:
    engine::ReachabilityVerifier* Verifier();
};
