/*
 * Checks the match scan of a single cell on small settled boards. The scan counts equal pieces
 * outward from the cell in four directions and gives a solution when a horizontal or vertical run
 * reaches three, or nothing at all. Settling leaves the lines standing, so they can still be
 * scanned. Later tests change one condition at a time, such as invulnerability, crushability or
 * falling, and scan again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class MatchScan : public testing_support::BoardFixture {
protected:
    std::optional<GameMain::Solution> Scan(int x, int y) { return SlotAt(x, y)->slotForChip->MatchAnaliz(false); }
};

// The neg and pos fields count equal pieces to the left and right (H) or below and above (V),
// without the scanned cell itself. Rows are listed from the top, while y counts from the bottom.
struct ScanCase {
    const char* what;
    std::vector<std::string> rows;
    int x, y;
    bool h, v;
    int negH, posH, negV, posV, count, item41, item51, item33;
};

TEST_F(MatchScan, RunsAndCountsOfTheScannedCell) {
    // N1 red, N2 orange, N3 yellow, N4 green; the scanned cell is (x, y).
    const ScanCase cases[] = {
        {"three in a row, middle", {"N1 N1 N1"}, 1, 0, true, false, 1, 1, 0, 0, 3, 0, 0, 0},
        {"five from its end", {"N1 N1 N1 N1 N1"}, 0, 0, true, false, 0, 4, 0, 0, 5, 0, 1, 0},
        {"four in a column", {"N2", "N2", "N2", "N2"}, 0, 1, false, true, 0, 0, 1, 2, 4, 1, 0, 0},
        {"an L through its corner", {"N3 N4 N4", "N3 N4 N4", "N3 N3 N3"}, 0, 0, true, true, 0, 2, 0, 2, 5, 0, 0, 1},
        {"a pair beside a triple is counted but not scored",
         {"N3 N2 N4", "N2 N1 N3", "N1 N1 N1"},
         1,
         0,
         true,
         false,
         1,
         1,
         0,
         1,
         3,
         0,
         0,
         0},
    };
    // In the L case the corner sees two pieces to the right and two above, so count is 2 + 2 + 1 =
    // 5, but it scores as a 33 item and not as a 51. In the last case the single piece above shows
    // in posV, yet count stays 3 because a vertical run of two is too short.
    for (const ScanCase& c : cases) {
        BuildBoard(BoardRecord(c.rows));
        ASSERT_TRUE(Settle()) << c.what;
        const auto s = Scan(c.x, c.y);
        ASSERT_TRUE(s.has_value()) << c.what;
        EXPECT_EQ(s->h, c.h) << c.what;
        EXPECT_EQ(s->v, c.v) << c.what;
        EXPECT_EQ(s->negH, c.negH) << c.what;
        EXPECT_EQ(s->posH, c.posH) << c.what;
        EXPECT_EQ(s->negV, c.negV) << c.what;
        EXPECT_EQ(s->posV, c.posV) << c.what;
        EXPECT_EQ(s->count, c.count) << c.what;
        EXPECT_EQ(s->itemBlock41Count, c.item41) << c.what;
        EXPECT_EQ(s->itemBlock51Count, c.item51) << c.what;
        EXPECT_EQ(s->itemBlock33Count, c.item33) << c.what;
        EXPECT_EQ(s->x, c.x) << c.what;
        EXPECT_EQ(s->color, ChipAt(c.x, c.y)->id) << c.what;
    }
}

TEST_F(MatchScan, APairIsNoMatch) {
    BuildBoard(BoardRecord({"N1 N1 N2"}));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Scan(0, 0).has_value());
}

TEST_F(MatchScan, PotentialAddsThePiecesOfTheLines) {
    // A line of a red line bomb (weight 7) and two plain reds (1 each).
    BuildBoard(BoardRecord({"N1H N1 N1"}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Scan(1, 0)->potential, 7 + 1 + 1);
}

TEST_F(MatchScan, InvulnerabilityAndUncrushableCells) {
    BuildBoard(BoardRecord({"N1 N1 N1"}));
    ASSERT_TRUE(Settle());
    // The scanned piece invulnerable: no match; a neighbour invulnerable still counts.
    ChipAt(1, 0)->SetMutekiTime(5);
    EXPECT_FALSE(Scan(1, 0).has_value());
    ASSERT_TRUE(Scan(0, 0).has_value());
    // From (0,0) the run passes through the invulnerable piece at x 1 and reaches x 2, so only the
    // scanned cell's own invulnerability prevents a match.
    EXPECT_EQ(Scan(0, 0)->posH, 2);
    // A cell that cannot be crushed ends a run.
    SlotAt(1, 0)->canBeCrush = false;
    // The run from (0,0) now stops before x 1 and has a length of one.
    EXPECT_FALSE(Scan(0, 0).has_value());
}

TEST_F(MatchScan, APieceStillFallingBesideTheLineIsNotCounted) {
    BuildBoard(BoardRecord({"N1 N1 N1"}));
    ASSERT_TRUE(Settle());
    // While anything falls, only pieces at rest on their cells match.
    ++game().gravity;
    // Lifted by 20, the third piece is no longer at rest on its cell. Two pieces remain, too few
    // for a match.
    ChipAt(2, 0)->transform()->SetPosition(ChipAt(2, 0)->transform()->position() + engine::Vector3(0, 20, 0));
    EXPECT_FALSE(Scan(0, 0).has_value());
    // The counter is raised and lowered by one, so it ends where it began.
    --game().gravity;
}

}  // namespace
