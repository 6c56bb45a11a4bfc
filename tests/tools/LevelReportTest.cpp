// The level report on levels made for it: the plays of both players on a headless game, the rows
// and the curve's verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/support/game/BoardFixture.h"
#include "tools/level_report/LevelPlay.h"
#include "tools/level_report/LevelReport.h"

namespace {
using testing_support::BoardRecord;

constexpr int kSeeds = 10;

// A score level on the board with one collect goal.
LevelPlay::LevelMaker Level(const PacketGameMapData& record, const std::string& goal, int count, int moves) {
    return [=] {
        auto level = std::make_shared<MapData>();
        level->moveCount = level->orgMoveCount = moves;
        level->scorePoint = {count * 4000, count * 4000 + 10000, count * 4000 + 22000};
        level->collectBlocks[0] = MapDataCollectBlock(goal, count);
        level->listBoardData = {MapBoardData(record)};
        return level;
    };
}

std::vector<PlayResult> Plays(const LevelPlay::LevelMaker& make, AutoPlayer::Choice choice) {
    std::vector<PlayResult> plays;
    for (int s = 0; s < kSeeds; ++s) plays.push_back(LevelPlay::Play(make, LevelPlay::Seed(s), choice));
    return plays;
}

void AddPlayed(LevelReport& report, int number, const LevelPlay::LevelMaker& make) {
    const std::shared_ptr<MapData> level = make();
    report.Add(LevelReport::Describe(number, *level), Plays(make, AutoPlayer::Choice::BestMove),
               Plays(make, AutoPlayer::Choice::FirstListed));
}

TEST(LevelReport, FlagsALevelWonInOneMoveAndPassesATeachingLevel) {
    // Four colours at random on a 5 x 5 board: six reds in twenty moves.
    PacketGameMapData open = BoardRecord({"R:G R:G R:G R:G R:G", "R R R R R", "R R R R R", "R R R R R", "R R R R R"});
    open.drop_block_prob = "25,25,25,25,0,0";
    // The middle column's swap makes the top row red, the only swap that makes a line.
    PacketGameMapData oneMove = BoardRecord({"N1:G N2:G N1:G", "N2 N1 N2"});
    oneMove.drop_block_prob = "25,25,25,25,0,0";

    LevelReport report;
    AddPlayed(report, 1, Level(open, "N1", 6, 20));
    AddPlayed(report, 4, Level(oneMove, "N1", 3, 10));
    report.Check();
    const std::string text = report.Text();
    ASSERT_EQ(report.rows().size(), 2u) << text;

    const LevelReport::Row& teaching = report.rows()[0];
    EXPECT_EQ(teaching.level.board, "5x5");
    EXPECT_EQ(teaching.level.goals, "N1:6");
    EXPECT_EQ(teaching.best.wins, kSeeds);
    EXPECT_TRUE(teaching.misses.empty()) << text;

    const LevelReport::Row& quick = report.rows()[1];
    EXPECT_EQ(quick.level.board, "3x2");
    for (const LevelReport::Summary* s : {&quick.best, &quick.plain}) {
        EXPECT_EQ(s->wins, kSeeds);
        EXPECT_DOUBLE_EQ(s->shareUsed, 0.1);
    }
    EXPECT_FALSE(quick.misses.empty());
    EXPECT_FALSE(report.Passes());
    EXPECT_NE(text.find("level 4: the best-move player used 10% of the moves: 40-85% are needed"), std::string::npos)
        << text;
    EXPECT_NE(text.find("level 4: the plain player won 10/10 seeds"), std::string::npos) << text;
    EXPECT_EQ(text.find("level 1:"), std::string::npos) << text;
}

// Plays of the best-move player that all used that many of ten moves; the plain player lost them.
void AddUsing(LevelReport& report, int number, int movesUsed) {
    std::vector<PlayResult> best(kSeeds, PlayResult{true, 10, movesUsed, 1, movesUsed, 0});
    std::vector<PlayResult> plain(kSeeds, PlayResult{false, 10, 10, 0, 10, 0});
    report.Add({number, "9x9", "N1:10", 10}, best, plain);
}

std::vector<std::string> MissesOf(const LevelReport& report, int number) {
    for (const LevelReport::Row& row : report.rows())
        if (row.level.number == number) return row.misses;
    return {};
}

TEST(LevelReport, ABlockRisesAsASawTooth) {
    struct Case {
        const char* name;
        std::vector<int> movesUsed;  // levels 1-10
        std::vector<int> flagged;    // the levels flagged for their block
    };
    const Case cases[] = {
        {"saw tooth", {1, 3, 2, 5, 4, 6, 5, 7, 6, 8}, {}},
        {"wall", {1, 3, 2, 5, 6, 7, 5, 8, 7, 8}, {5, 6}},
        {"harder level after the hardest", {1, 3, 2, 5, 4, 6, 5, 7, 8, 7}, {9}},
        {"no rise", {4, 2, 3, 8, 7, 6, 5, 4, 5, 4}, {10}},
    };
    for (const Case& c : cases) {
        LevelReport report;
        for (int i = 0; i < 10; ++i) AddUsing(report, i + 1, c.movesUsed[static_cast<std::size_t>(i)]);
        report.Check();
        for (int level = 1; level <= 10; ++level) {
            // The teaching levels' own checks pass, and from level 4 on every share is in range.
            const bool flagged = !MissesOf(report, level).empty();
            EXPECT_EQ(flagged, std::ranges::count(c.flagged, level) == 1) << c.name << ", level " << level << ":\n"
                                                                          << report.Text();
        }
    }
}

// Plays in which the best-move player once dragged the same swap over and over, the one the hint
// had kept from before a yarn line unravelled: each ends by its win or its moves.
TEST(LevelReport, PlaysThatOnceKeptDraggingARefusedSwapEnd) {
    const std::pair<int, std::uint32_t> plays[] = {{45, 2587743097u}, {47, 2615777614u}};
    for (const auto& [level, seed] : plays) {
        const PlayResult result = LevelPlay::PlayShipped(level, seed, AutoPlayer::Choice::BestMove);
        EXPECT_FALSE(result.stuck) << level << " " << seed;
        EXPECT_TRUE(result.won || result.movesUsed == result.moves)
            << "level " << level << ", seed " << seed << ": " << result.ToLine();
    }
}

TEST(LevelReport, StuckPlaysAreShownApartAndFailTheLevel) {
    LevelReport report;
    std::vector<PlayResult> best(kSeeds, PlayResult{true, 10, 5, 1, 5, 0});
    best[2] = PlayResult{false, 10, 1, 0, 1, 0, true};
    const std::vector<PlayResult> plain(kSeeds, PlayResult{false, 10, 10, 0, 10, 0});
    report.Add({5, "9x9", "N1:10", 10}, best, plain);
    report.Check();
    const std::string text = report.Text();
    EXPECT_FALSE(report.Passes()) << text;
    EXPECT_EQ(report.rows()[0].best.wins, kSeeds - 1);
    EXPECT_NE(text.find("  stuck 1|0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("level 5: the best-move player got stuck on seed " + std::to_string(LevelPlay::Seed(2)) +
                        ": 200 drags in a row moved nothing on"),
              std::string::npos)
        << text;
    // A stuck play reads back from its worker's line as stuck.
    EXPECT_EQ(PlayResult::FromLine(best[2].ToLine()), best[2]);
    EXPECT_EQ(PlayResult::FromLine(best[0].ToLine()), best[0]);
}

}  // namespace
