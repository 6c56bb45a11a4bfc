#pragma once
// Starts the app-analytics SDK when its scene object starts: once the SDK's dependency check says
// it is available, collection goes on, with the sign-up user property, the user id, a 30-minute
// session time-out and a login event.
#include "engine/core/Component.h"
#include "services/IAppAnalyticsSdk.h"

class FirebaseHandler : public engine::Component {
public:
    static constexpr const char* kUserId = "jivs_tqrf_459";
    static constexpr int kSessionTimeoutMinutes = 30;

    AppAnalyticsDependencyStatus _dependencyStatus = AppAnalyticsDependencyStatus::UnavailableOther;

    void Start() override;
    void InitializeFirebase();
    void AnalyticsLogin();
};
