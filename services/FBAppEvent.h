#pragma once
// Base of the records of the app-analytics service. A record starts with the five common
// parameters, adds its own in its SetData and is handed to the hub's app-analytics gate by its sender.
#include <string>

#include "services/AppEventParams.h"

class FBAppEvent {
public:
    // The common parameters: the app version, the device, the install date, the time, the platform.
    FBAppEvent();
    virtual ~FBAppEvent() = default;
    virtual void Dispose() { _params = AppEventParams(); }
    virtual void Initialize() {}
    virtual std::string_view LogName() const = 0;

    const AppEventParams& Params() const { return _params; }

    static const char* GetPlatform();
    // The current level of the player, which the records send in place of the captured one.
    static int CurrentLevel();
    // 1 on a test-server build, else 0.
    static int IsTest();

protected:
    AppEventParams _params;
};
