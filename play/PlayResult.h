#pragma once
// What one play of a level by the autoplayer came to: the numbers the level report keeps of it
// and the level-test tool shows. Read from the play controller once the play has ended.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AutoPlayer;
class GameMain;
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

    // The seeds of the plays, the same on every run: the first, the second, ...
    static std::uint32_t Seed(int index) { return 1000003u * static_cast<std::uint32_t>(index + 1); }
    // Several times the frames of the longest play of a shipped level (about 5000).
    static constexpr int kMaxFrames = 30000;

    // The play of the level by the player as it stands, read from the play controller; without a
    // player or a controller (a level that never started) only the moves it gives are known.
    static PlayResult Of(const MapData& level, const AutoPlayer* player, const GameMain* game);

    double ShareUsed() const { return moves > 0 ? static_cast<double>(movesUsed) / moves : 0; }
    double CascadesPerMove() const { return turns > 0 ? static_cast<double>(cascades) / turns : 0; }

    // "won moves movesUsed stars turns cascades stuck", numbers separated by spaces.
    std::string ToLine() const;
    static std::optional<PlayResult> FromLine(std::string_view line);
    bool operator==(const PlayResult&) const = default;
};
