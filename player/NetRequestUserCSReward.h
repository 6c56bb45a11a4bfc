#pragma once
// The support-reward requests. They come with the game server; what the lobby calls of them is
// declared here and sends nothing yet (so no answer ever arrives).
#include <functional>

class ResPacketUserCSReward;

class NetRequestUserCSReward {
public:
    using Callback = std::function<void(const ResPacketUserCSReward*)>;
    // Asks the server for the player's support rewards.
    static void Request(Callback) {}
    // Tells the server that the reward of that notice was received.
    static void RequestRewarded(int) {}
};
