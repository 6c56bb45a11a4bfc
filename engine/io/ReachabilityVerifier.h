#pragma once
// Tells whether the network can be used: a component that probes one address with a GET at a
// fixed interval and reports its status, with an event on every change. Any HTTP answer, whatever
// its status, counts as reachable; no answer (refused, name lookup, TLS, time-out) as offline,
// keeping the error text. Without an address it stays Offline and sends nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

ENGINE_ENUM(ReachabilityStatus, int, Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4)

class ReachabilityVerifier : public Component {
public:
    static constexpr float DefaultProbeInterval = 30.0f;
    static constexpr int ProbeTimeout = 15;

    ReachabilityStatus status() const { return status_; }
    // The error of the last probe that got no answer; empty when none failed.
    const std::string& lastError() const { return lastError_; }
    const std::string& probeAddress() const { return address_; }

    // The address to probe; empty: Offline, no probing. A new address starts a new round
    // (PendingVerification, then a probe at once) while the component is enabled.
    void SetProbeAddress(std::string address);
    float probeInterval = DefaultProbeInterval;

    // Sets the status as if a probe had found it (tests and tools), with the change event. A
    // running round may change it again; disable the component first to keep it.
    void SetStatus(ReachabilityStatus status);

    Event<ReachabilityStatus> statusChanged;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    Routine ProbeRoutine();

    ReachabilityStatus status_ = ReachabilityStatus::Offline;
    std::string lastError_;
    std::string address_;
    RoutineHandle probing_{};
};

}  // namespace engine
