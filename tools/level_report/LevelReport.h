#pragma once
// The level report: for each level, how the best-move player and the plain player did over the
// seeds, and the checks of the difficulty curve the shipped levels follow:
//   - levels 1-3 teach: the best-move player wins every seed with at least half of the moves left;
//   - from level 4 on, the best-move player wins at least 7 seeds in 10 with 40-85% of the moves
//     used (median of its won plays), and the plain player wins fewer seeds;
//   - in each block of ten levels (1-10, 11-20, ...) the share of moves used rises (its second
//     half takes more than its first) as a saw tooth: a level harder than every earlier level of
//     its block is followed by an easier one;
//   - no play of either player gets stuck (stops moving on before its end).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_report/LevelPlay.h"

class MapData;

class LevelReport {
public:
    static constexpr int kTeachingLevels = 3;
    static constexpr int kBlockSize = 10;
    // A block's rise is judged once it has at least this many levels in the report.
    static constexpr int kMinLevelsForRise = 4;

    struct Level {
        int number = 0;
        std::string board;  // columns x rows of the first board's cells
        std::string goals;  // "N1:10 N3:15"
        int moves = 0;
    };
    // One player's plays of a level.
    struct Summary {
        int plays = 0;
        int wins = 0;
        // Medians: share of moves used and stars over the won plays (negative with none won),
        // cascades per move over every play.
        double shareUsed = -1;
        double stars = -1;
        double cascadesPerMove = 0;
        // The seeds (LevelPlay::Seed of the play's place) of the plays that got stuck.
        std::vector<std::uint32_t> stuckSeeds;
    };
    struct Row {
        Level level;
        Summary best;
        Summary plain;
        // Why the level is off the curve; empty when it is on it.
        std::vector<std::string> misses;
    };

    static Level Describe(int number, const MapData& level);
    static Summary Summarise(const std::vector<PlayResult>& plays);

    // Adds a level's row; rows are kept in level order.
    void Add(const Level& level, const std::vector<PlayResult>& best, const std::vector<PlayResult>& plain);
    // Checks every row against the curve, filling in its misses.
    void Check();

    const std::vector<Row>& rows() const { return rows_; }
    bool Passes() const;
    // The table of every row, then the rows off the curve and why.
    std::string Text() const;

private:
    void CheckLevel(Row& row) const;
    void CheckBlock(std::vector<Row*>& block) const;

    std::vector<Row> rows_;
};
