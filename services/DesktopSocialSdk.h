#pragma once
// The desktop has no social network: the initialisation answers at once with the SDK unavailable,
// and a login answers with the network's error.
#include "services/ISocialSdk.h"

class DesktopSocialSdk : public ISocialSdk {
public:
    // The raw answer of every login.
    static constexpr const char* kLoginAnswer =
        R"({"error":"the social network is not available on this platform","error_code":0})";

    void Init(engine::Component* host, std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
    void LogOut() override {}
    bool IsLoggedIn() const override { return false; }
    std::string AccessTokenString() const override { return {}; }
    std::string UserId() const override { return {}; }
};
