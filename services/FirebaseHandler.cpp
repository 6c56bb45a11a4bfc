/*
 * Brings up app analytics in a chain: Start asks for the dependency check, its answer leads to
 * InitializeFirebase, and that ends in AnalyticsLogin. Any status other than Available stops the
 * chain with an error in the log.
 */
#include "services/FirebaseHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/io/Format.h"

void FirebaseHandler::Start() {
    engine::Ref<FirebaseHandler> self(this);
    IAppAnalyticsSdk::Installed().CheckAndFixDependencies([self](AppAnalyticsDependencyStatus status) {
        FirebaseHandler* handler = self.get();
        // The answer may come after this component has gone; then nothing is set up.
        if (!handler) return;
        // Stored before the branch, so a failed check can be read from the field too.
        handler->_dependencyStatus = status;
        if (status == AppAnalyticsDependencyStatus::Available)
            handler->InitializeFirebase();
        else
            engine::Debug::LogError(
                engine::Format("Could not resolve all Firebase dependencies: {0}", engine::EnumName(status)));
    });
}

void FirebaseHandler::InitializeFirebase() {
    IAppAnalyticsSdk& sdk = IAppAnalyticsSdk::Installed();
    engine::Debug::Log("Enabling data collection.");
    sdk.SetAnalyticsCollectionEnabled(true);
    engine::Debug::Log("Set user properties.");
    sdk.SetUserProperty(IAppAnalyticsSdk::kUserPropertySignUpMethod, "Google");
    sdk.SetUserId(kUserId);
    sdk.SetSessionTimeoutDuration(kSessionTimeoutMinutes);
    // Logged last, once collection is on and the user id and session time-out are set.
    AnalyticsLogin();
}

void FirebaseHandler::AnalyticsLogin() {
    engine::Debug::Log("Logging a login event.");
    IAppAnalyticsSdk::Installed().LogEvent(IAppAnalyticsSdk::kEventLogin, {});
}
