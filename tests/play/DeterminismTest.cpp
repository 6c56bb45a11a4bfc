/*
 * Plays a seeded level twice with scripted mouse drags and compares the two results, then compares
 * the first with fixed values. Each turn waits until the board is at rest, copies its colours into
 * a grid, and drags the first swap that would line up three. As the choice depends on the board
 * alone, any difference in the result comes from the game itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {

// Equality compares all the fields, so the board text, score and moves must agree and not just the
// hash.
struct Outcome {
    std::string board;
    std::uint64_t hash = 0;
    int score = 0;
    int moves = 0;
    bool operator==(const Outcome&) const = default;
};

class Determinism : public testing_support::BoardFixture {
protected:
    struct Swap {
        int x, y;
        Side side;
    };

    // Colour ids of the plain pieces, -1 elsewhere, indexed [x][y].
    std::vector<std::vector<int>> PlainColours() {
        // Starts at -1 throughout, so empty cells and special pieces count as no colour and are
        // never swapped or matched.
        std::vector<std::vector<int>> grid(9, std::vector<int>(9, -1));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (const Chip* chip = ChipAt(x, y); chip && chip->chipType == ChipType::SimpleChip)
                    grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = chip->id;
        return grid;
    }
    // Whether the cell is part of three or more of its colour in a row or column. Both counts
    // start at 1 for the cell itself and grow outward each way: two equal cells to the left and
    // one to the right give h = 4.
    static bool LineThrough(const std::vector<std::vector<int>>& g, int x, int y) {
        const int c = g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (c < 0) return false;
        auto at = [&](int cx, int cy) {
            return cx >= 0 && cy >= 0 && cx < 9 && cy < 9 &&
                   g[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] == c;
        };
        int h = 1, v = 1;
        for (int i = 1; at(x + i, y); ++i) ++h;
        for (int i = 1; at(x - i, y); ++i) ++h;
        for (int i = 1; at(x, y + i); ++i) ++v;
        for (int i = 1; at(x, y - i); ++i) ++v;
        return h >= 3 || v >= 3;
    }
    // Tries swaps column by column, from the bottom up, right before top. Those two sides are
    // enough: each neighbouring pair is met once, from its left or lower cell. The fixed order
    // makes the choice repeatable.
    Swap FirstSwapMakingALine() {
        auto g = PlainColours();
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (Side side : {Side::Right, Side::Top}) {
                    const int nx = x + (side == Side::Right), ny = y + (side == Side::Top);
                    if (nx > 8 || ny > 8 || g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] < 0 ||
                        g[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] < 0)
                        continue;
                    std::swap(g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                              g[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)]);
                    // Both moved pieces are tested, since either may complete a line. The swap is
                    // then undone so that the next try starts from the real board.
                    const bool line = LineThrough(g, x, y) || LineThrough(g, nx, ny);
                    std::swap(g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                              g[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)]);
                    if (line) return {x, y, side};
                }
        return {0, 0, Side::Null};
    }

    // Set in the constructor, which runs before SetUp, so both plays start from the same seed.
    Determinism() { config.seed = 20240611; }

    // Shipped level 1 played by mouse drags.
    Outcome Play() {
        BuildShippedLevel(1);
        StartMatchResolution();
        // Two drags that make no line, then the first swap in scan order that makes one.
        DragToward(1, 1, Side::Right);
        StepSeconds(0.5f);
        DragToward(7, 7, Side::Bottom);
        StepSeconds(0.5f);
        for (int turn = 0; turn < 8; ++turn) {
            // The colours must be read from a board at rest; during a cascade the chosen swap
            // could be gone before the drag.
            EXPECT_TRUE(RunUntil([&] { return game().isTurnResultEnd && GameMain::CanIWait(); }, 1500));
            const auto [x, y, side] = FirstSwapMakingALine();
            if (side == Side::Null) break;
            DragToward(x, y, side);
            StepSeconds(0.5f);
        }
        EXPECT_TRUE(RunUntil([&] { return game().isTurnResultEnd && GameMain::CanIWait(); }, 1500));
        Outcome out;
        out.board = Colours(0, 0, 8, 8);
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (const Chip* chip = ChipAt(x, y)) out.board += std::to_string(static_cast<int>(chip->chipType));
        // FNV-1a of the board text.
        out.hash = 1469598103934665603ull;
        // Bytes are taken as unsigned, so the sign of char on a platform cannot change the hash;
        // the product wraps at 64 bits by definition.
        for (unsigned char ch : out.board) out.hash = (out.hash ^ ch) * 1099511628211ull;
        out.score = game().Score();
        out.moves = game().MoveCount();
        return out;
    }
};

TEST_F(Determinism, AScriptedPlayOfASeededLevelEndsTheSameEveryTime) {
    const Outcome first = Play();
    // Replaces the whole engine between the plays. It ends with SetUp, as the framework calls
    // TearDown once more after the test.
    TearDown();
    SetUp();
    const Outcome second = Play();
    EXPECT_EQ(first, second);
    // The same on every run and every build. Visual effects draw from their own generator, so
    // how an effect looks does not move these values.
    EXPECT_EQ(first.hash, 10172179270376621005u) << first.board;
    EXPECT_EQ(first.score, 900);
    EXPECT_EQ(first.moves, 22);
}

}  // namespace
