#pragma once
// The social network. It comes with the social login; what the game-server requests, the
// analytics and the settings popup call of it is declared here, and no login happens yet.
#include <string>

#include "engine/core/EnumNames.h"

class FacebookManager {
public:
    // Where a login was started from.
    ENGINE_NESTED_ENUM(LoginFrom, int, None = 0, Option_Popup = 1)

    // The logged-in player's access token, in memory only; empty until a social login exists.
    static inline std::string fbAccessToken;

    // Whether the social network has started (its initialisation answered); false until the social
    // login starts it.
    static bool IsInitialized() { return isInitialized; }
    static void SetInitialized(bool initialized) { isInitialized = initialized; }

    static bool IsLogin() { return false; }
    static void CallFBLogin(LoginFrom) {}
    static void CallFBLogout() {}

private:
    static inline bool isInitialized = false;
};
