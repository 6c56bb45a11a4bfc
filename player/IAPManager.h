#pragma once
// The in-app store. It comes with the store; what the reachability gate reads and restarts of it
// is declared here and does nothing yet.
#include "frame/MonoSingleton.h"

class IAPManager : public MonoSingleton<IAPManager> {
public:
    bool Initializing = false;
    bool IsStoreInitialized = false;
    bool IsStoreInitFailed = false;

    // The purchasing service's initialisation with the configuration made at the store's start.
    void InitializePurchasing() {}
};
