#pragma once
// One play of a level by one of the autoplayer's players, on a fresh headless game with a given
// seed: the numbers the level report keeps of it (PlayResult). A play runs in the calling process;
// the report runs each in a process of its own and reads back the result's one-line form.
#include <cstdint>
#include <functional>
#include <memory>

#include "play/AutoPlayer.h"
#include "play/PlayResult.h"

class MapData;

class LevelPlay {
public:
    // Makes the level to play; called once the game has read its tables.
    using LevelMaker = std::function<std::shared_ptr<MapData>()>;
    // The report's seeds, the same on every run: the first, the second, ...
    static std::uint32_t Seed(int index) { return PlayResult::Seed(index); }
    static constexpr int kMaxFrames = PlayResult::kMaxFrames;

    // A play of the level from its start to its win or loss; a level that did not start or did
    // not end within maxFrames is a lost play.
    static PlayResult Play(const LevelMaker& make, std::uint32_t seed, AutoPlayer::Choice choice,
                           int maxFrames = kMaxFrames);
    // The same for a shipped level.
    static PlayResult PlayShipped(int gid, std::uint32_t seed, AutoPlayer::Choice choice);
};
