#pragma once
// The level start and clear records sent to the game server. They come with the game-server
// commands; until then nothing is sent.
class NetRequestLevelClearRateLog {
public:
    // "game_start" with the level id; no answer is used.
    static void RequestLevelStart(int) {}
    // "game_end" with the level id; no answer is used.
    static void RequestLevelClear(int) {}
};
