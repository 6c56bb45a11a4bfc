#pragma once
// One play of a level by one of the autoplayer's players, on a fresh headless game with a given
// seed: the numbers the level report keeps of it. A play runs in the calling process; the report
// runs each in a process of its own and reads back the result's one-line form.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/AutoPlayer.h"

class MapData;

struct PlayResult {
    bool won = false;
    // Moves the level gives and moves used when it ended.
    int moves = 0;
    int movesUsed = 0;
    // Stars of the score reached; 0 for a lost play.
    int stars = 0;
    // Settled turns and the cascades they made.
    int turns = 0;
    int cascades = 0;
    // The play stopped moving on (the autoplayer's stuck outcome): not won, and not a loss either.
    bool stuck = false;

    double ShareUsed() const { return moves > 0 ? static_cast<double>(movesUsed) / moves : 0; }
    double CascadesPerMove() const { return turns > 0 ? static_cast<double>(cascades) / turns : 0; }

    // "won moves movesUsed stars turns cascades stuck", numbers separated by spaces.
    std::string ToLine() const;
    static std::optional<PlayResult> FromLine(std::string_view line);
    bool operator==(const PlayResult&) const = default;
};

class LevelPlay {
public:
    // Makes the level to play; called once the game has read its tables.
    using LevelMaker = std::function<std::shared_ptr<MapData>()>;
    // The report's seeds, the same on every run: the first, the second, ...
    static std::uint32_t Seed(int index) { return 1000003u * static_cast<std::uint32_t>(index + 1); }
    // Several times the frames of the longest play of a shipped level (about 5000).
    static constexpr int kMaxFrames = 30000;

    // A play of the level from its start to its win or loss; a level that did not start or did
    // not end within maxFrames is a lost play.
    static PlayResult Play(const LevelMaker& make, std::uint32_t seed, AutoPlayer::Choice choice,
                           int maxFrames = kMaxFrames);
    // The same for a shipped level.
    static PlayResult PlayShipped(int gid, std::uint32_t seed, AutoPlayer::Choice choice);
};
