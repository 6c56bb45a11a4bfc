#pragma once
// The social network. It comes with the social login; what the game-server requests and the
// analytics read of it is declared here.
#include <string>

class FacebookManager {
public:
    // The logged-in player's access token, in memory only; empty until a social login exists.
    static inline std::string fbAccessToken;

    // Whether the social network has started (its initialisation answered); false until the social
    // login starts it.
    static bool IsInitialized() { return isInitialized; }
    static void SetInitialized(bool initialized) { isInitialized = initialized; }

private:
    static inline bool isInitialized = false;
};
