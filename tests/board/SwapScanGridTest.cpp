// The move finder's grid against the board's own match scan: every cell as the board stands, and
// both cells of every neighbouring pair after a real exchange of their pieces between holders.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SwapScanGrid.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class SwapScan : public testing_support::BoardFixture {
protected:
    // Null where the board has no slot; otherwise a borrowed pointer, as the slot keeps the
    // ownership.
    SlotForChip* HolderAt(int x, int y) {
        Slot* slot = SlotAt(x, y);
        return slot ? slot->slotForChip.get() : nullptr;
    }

    // Compares the grid's scans with the cells' own; returns how many exchanges made a match.
    int ExpectScansAsOnTheBoard(const std::string& what, bool cpuAI) {
        // Filled once, before any exchange. The loops below put each pair back before asking the
        // grid, so the grid and the board always describe the same pieces.
        SwapScanGrid grid;
        grid.Fill(board());
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                const SlotForChip* holder = HolderAt(x, y);
                // An absent cell and a holder without a piece both have to read as null in the
                // grid.
                EXPECT_EQ(grid.ChipAt(x, y), holder ? holder->GetChip() : nullptr) << what << " " << x << "," << y;
                if (holder) {
                    EXPECT_EQ(grid.Scan(x, y, cpuAI), holder->MatchAnaliz(cpuAI)) << what << " " << x << "," << y;
                }
            }
        int matches = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                    SlotForChip* from = HolderAt(x, y);
                    // Pairing a cell only with its neighbours at x + 1 and y + 1 visits every pair
                    // once. At x = 8 or y = 8 that neighbour is off the board and `to` stays null.
                    SlotForChip* to = nx < 9 && ny < 9 ? HolderAt(nx, ny) : nullptr;
                    Chip* a = from ? from->GetChip() : nullptr;
                    Chip* b = to ? to->GetChip() : nullptr;
                    if (!a || !b) continue;
                    to->SetChip(a);
                    from->SetChip(b);
                    // Both scans run while both pieces are exchanged, since a scan depends on the
                    // pieces around the cell as well as on its own.
                    const auto atFrom = from->MatchAnaliz(cpuAI);
                    const auto atTo = to->MatchAnaliz(cpuAI);
                    to->SetChip(b);
                    from->SetChip(a);
                    const std::string pair = what + " " + std::to_string(x) + "," + std::to_string(y) + " with " +
                                             std::to_string(nx) + "," + std::to_string(ny);
                    // The first two coordinates name the cell whose scan is wanted, the last two
                    // its partner; the same exchange is therefore asked twice, once from each end.
                    EXPECT_EQ(grid.ScanExchanged(x, y, nx, ny, cpuAI), atFrom) << pair;
                    EXPECT_EQ(grid.ScanExchanged(nx, ny, x, y, cpuAI), atTo) << pair;
                    // This counts matching cells: an exchange that makes a match at both ends adds
                    // 2.
                    matches += (atFrom ? 1 : 0) + (atTo ? 1 : 0);
                }
        return matches;
    }
};

struct GridCase {
    const char* what;
    std::vector<std::string> rows;
    // Changes the settled board before the scans.
    std::function<void()> change;
};

TEST_F(SwapScan, EveryScanOfTheGridIsTheCellsOwn) {
    // The first string is the top row, here y = 4, and the last is y = 0. Exchanging (1, 1) and
    // (2, 1), for example, brings three N1 together in column 1, at y = 1, 2 and 3.
    const std::vector<std::string> plain = {"N1 N2 N1 N3 N4", "N2 N1 N3 N1 N2", "N3 N1 N2 N4 N1", "N4 N3 N1 N2 N3",
                                            "N1 N4 N1 N3 N2"};
    const GridCase cases[] = {
        {"plain pieces", plain, nullptr},
        {"special pieces",
         {"N1H N2 N1 N3B N4", "N2 N1V N3 N1 N2", "N3 N1W N2 N4L N1", "N4 N3 N1D N2 N3", "N1 N4 N1 N3H N2"},
         nullptr},
        {"an uncrushable cell", plain, [this] { SlotAt(1, 2)->canBeCrush = false; }},
        {"an invulnerable piece", plain, [this] { ChipAt(1, 2)->SetMutekiTime(5); }},
        {"a piece that cannot move", plain, [this] { ChipAt(2, 0)->SetCanMove(false); }},
        {"holes and an empty cell", {"N1 N2 0 N3 N4", "N2 N1 N3 N1 N2", "N3 N1 E N4 N1", "0 N3 N1 N2 N3"}, nullptr},
        {"obstacles", {"N1 O1 N1 N3 N4", "N2 N1 N3 N1 N2", "O2.1 N1 N2 N4 N1", "N4 N3 N1 N2 N3"}, nullptr},
        // While anything falls only pieces at rest match: the two pieces of (1, 1) and (2, 1) are
        // crossing over, each at the other's cell, and another piece is still above its cell.
        {"pieces in flight", plain,
         [this] {
             ++game().gravity;
             ChipAt(1, 1)->transform()->SetPosition(SlotAt(2, 1)->transform()->position());
             // Only the transforms move; the holders keep their pieces. Both targets are read from
             // the slots, so the first move does not disturb the second.
             ChipAt(2, 1)->transform()->SetPosition(SlotAt(1, 1)->transform()->position());
             Chip* above = ChipAt(4, 4);
             above->transform()->SetPosition(above->transform()->position() + engine::Vector3(0, 0.3f, 0));
         }},
    };
    for (const GridCase& c : cases)
        for (bool cpuAI : {false, true}) {
            // Built anew for each value of cpuAI, because a change alters slots and pieces and is
            // not undone.
            BuildBoard(BoardRecord(c.rows));
            ASSERT_TRUE(Settle()) << c.what;
            const int gravity = game().gravity;
            // Applied after settling and with no frame before the scans, so that the changed state
            // is exactly what both sides see.
            if (c.change) c.change();
            // Demanding at least one match keeps the comparison meaningful: two scans that never
            // found anything would agree as well.
            EXPECT_GT(ExpectScansAsOnTheBoard(c.what, cpuAI), 0) << c.what;
            // The case with pieces in flight raises this counter; without the reset it would carry
            // over to the next board.
            game().gravity = gravity;
        }
}

TEST_F(SwapScan, ABoardWithoutAMatchingExchange) {
    // No kind stands here more than twice, so no exchange can line up three.
    BuildBoard(BoardRecord({"N1 N2 N3", "N4 N5 N6", "N1 N2 N3"}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ExpectScansAsOnTheBoard("no move", false), 0);
}

}  // namespace
