#pragma once
// The social network as the game uses it: an initialisation answered once, the app's activation
// report, a login with read permissions answered with the network's raw answer, a logout, and
// the logged-in player's token and user id. Every answer comes on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

// The answer to a login: the SDK's own failure text (empty when the network answered), the
// network's raw JSON answer, and whether the player cancelled.
struct SocialLoginResult {
    std::string error;
    std::string rawResult;
    bool cancelled = false;
};

class ISocialSdk {
public:
    using LoginCallback = std::function<void(const SocialLoginResult&)>;

    virtual ~ISocialSdk() = default;

    // Answers onInitComplete once the SDK has started or found that it cannot. Delayed answers
    // run as delayed calls of host and end with it.
    virtual void Init(engine::Component* host, std::function<void()> onInitComplete) = 0;
    // The SDK has started and takes calls.
    virtual bool IsInitialized() const = 0;
    // Tells the network that the app came to the front.
    virtual void ActivateApp() = 0;
    // permissions empty: the network's default profile permission.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token's text and the player's user id; empty when logged out.
    virtual std::string AccessTokenString() const = 0;
    virtual std::string UserId() const = 0;
};
