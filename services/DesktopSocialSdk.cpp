/*
 * Both calls answer through their callback before they return, so a caller must be ready for that;
 * an empty callback is skipped.
 */
#include "services/DesktopSocialSdk.h"

void DesktopSocialSdk::Init(engine::Component*, std::function<void()> onInitComplete) {
    if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) {
    SocialLoginResult result;
    result.rawResult = kLoginAnswer;
    if (callback) callback(result);
}
