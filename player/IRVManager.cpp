/*
 * Brings the in-app store back after its start failed for lack of a network. A status change from
 * the verifier is logged by netStatusChanged, which then lets CheckCurrentNetStatus decide from
 * the verifier's present status, not the reported one.
 */
#include "player/IRVManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalSetting.h"
#include "player/IAPManager.h"

using engine::ReachabilityStatus;

void IRVManager::Awake() {
    MonoSingleton<IRVManager>::Awake();
    engine::ReachabilityVerifier* probe = Verifier();
    // The handler tests its reference, so a change reported after this manager is gone does
    // nothing. Subscribing comes before the address is set, so no change that follows from it is
    // missed.
    engine::Ref<IRVManager> self(this);
    probe->statusChanged.Subscribe([self](ReachabilityStatus status) {
        if (self) self->netStatusChanged(status);
    });
    probe->SetProbeAddress(GlobalSetting::GameServerURL);
}

engine::ReachabilityVerifier* IRVManager::Verifier() {
    if (!verifier) {
        verifier = gameObject()->GetComponent<engine::ReachabilityVerifier>();
        if (!verifier) verifier = gameObject()->AddComponent<engine::ReachabilityVerifier>();
    }
    return verifier.get();
}

ReachabilityStatus IRVManager::CurrentNetStatus() {
    IRVManager* gate = Instance();
    engine::ReachabilityVerifier* probe = gate ? gate->Verifier() : nullptr;
    return probe ? probe->status() : ReachabilityStatus::Offline;
}

void IRVManager::netStatusChanged(ReachabilityStatus newStatus) {
    engine::Debug::Log(engine::EnumName(newStatus));
    if (newStatus == ReachabilityStatus::Error)
        engine::Debug::Log("netStatusChanged() / error  = " + Verifier()->lastError());
    CheckCurrentNetStatus();
}

void IRVManager::CheckCurrentNetStatus() {
    if (CurrentNetStatus() != ReachabilityStatus::NetVerified) return;
    IAPManager* store = IAPManager::Instance();
    // A store still starting has neither flag set and is left alone. Clearing IsStoreInitFailed
    // below makes a further NetVerified change stop here until another failure sets it.
    if (!store || store->IsStoreInitialized || !store->IsStoreInitFailed) return;
    store->Initializing = true;
    store->IsStoreInitialized = false;
    store->IsStoreInitFailed = false;
    store->InitializePurchasing();
}
