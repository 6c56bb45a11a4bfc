#pragma once
// The social network. It comes with the social login; what the game-server requests read of it
// is declared here.
#include <string>

class FacebookManager {
public:
    // The logged-in player's access token, in memory only; empty until a social login exists.
    static inline std::string fbAccessToken;
};
