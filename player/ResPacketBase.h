#pragma once
// The base of every answer record of the game server.
#include <string>

class ResPacketBase {
public:
    int crypt_fail = 0;
    int network_result = 0;
    int order = 0;
    // The answer's JSON text, once read.
    std::string originalJson;
};
