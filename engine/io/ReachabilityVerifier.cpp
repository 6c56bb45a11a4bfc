/*
 * Runs an endless coroutine that sends a GET, turns the outcome into a status and sleeps before
 * the next round. Enabling and changing the address both go through Restart, which stops the
 * previous routine before starting another.
 */
#include "engine/io/ReachabilityVerifier.h"

#include "engine/io/WebRequest.h"

namespace engine {

void ReachabilityVerifier::SetProbeAddress(std::string address) {
    address_ = std::move(address);
    Restart();
}

void ReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    if (status == status_) return;
    // Stored before the event, so a listener reading status() sees the new value.
    status_ = status;
    statusChanged.Invoke(status);
}

void ReachabilityVerifier::OnEnable() {
    Restart();
}

void ReachabilityVerifier::OnDisable() {
    if (IsRoutineRunning(probing_)) StopRoutine(probing_);
    probing_ = {};
}

void ReachabilityVerifier::Restart() {
    if (IsRoutineRunning(probing_)) StopRoutine(probing_);
    probing_ = {};
    if (address_.empty()) {
        SetStatus(ReachabilityStatus::Offline);
        return;
    }
    // While disabled, the address is only remembered; OnEnable starts the probing.
    if (!isActiveAndEnabled()) return;
    SetStatus(ReachabilityStatus::PendingVerification);
    probing_ = StartRoutine(ProbeRoutine());
}

Routine ReachabilityVerifier::ProbeRoutine() {
    for (;;) {
        auto request = WebRequest::Get(address_);
        request.SetTimeout(ProbeTimeout);
        auto answer = request.Send();
        co_await answer;
        const bool answered =
            answer->result() == WebRequestResult::Success || answer->result() == WebRequestResult::HttpError;
        if (answered) {
            SetStatus(ReachabilityStatus::NetVerified);
        } else {
            // Set ahead of the status so listeners can read it; a later success leaves it in
            // place.
            lastError_ = answer->error();
            SetStatus(ReachabilityStatus::Offline);
        }
        // Counted from the answer, so a slow request lengthens the round.
        co_await SecondsRealtime{probeInterval};
    }
}

}  // namespace engine
