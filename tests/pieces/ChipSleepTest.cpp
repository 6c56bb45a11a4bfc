// Settled pieces sleep out of the Update pass and settled cells only draw their coin; what moves
// them wakes them.
#include <gtest/gtest.h>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class ChipSleep : public testing_support::BoardFixture {
protected:
    // Three columns of three pieces without a line.
    void BuildStillBoard() {
        BuildBoard(BoardRecord({"N1 N2 N3", "N2 N3 N1", "N3 N1 N2"}));
        ASSERT_TRUE(Settle());
        Step();
    }
    bool AllAsleep() {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (Chip* chip = ChipAt(x, y); !chip || !chip->updatesAsleep()) return false;
        return true;
    }
};

TEST_F(ChipSleep, APieceWakesWhenThePieceBelowItIsGoneAndFallsIntoItsPlace) {
    BuildStillBoard();
    EXPECT_TRUE(AllAsleep());
    // The cells are still too: their step only draws the slide coin.
    EXPECT_TRUE(SlotAt(1, 1)->slotGravity->still());
    Chip* above = ChipAt(1, 1);
    Chip* beside = ChipAt(0, 0);
    ChipAt(1, 0)->HideChip(false);
    EXPECT_FALSE(SlotAt(1, 1)->slotGravity->still());
    EXPECT_FALSE(SlotAt(0, 1)->slotGravity->still());
    EXPECT_TRUE(SlotAt(0, 2)->slotGravity->still());
    Step();
    EXPECT_EQ(ChipAt(1, 0), above);
    EXPECT_FALSE(above->updatesAsleep());
    EXPECT_TRUE(beside->updatesAsleep());
    ASSERT_TRUE(Settle());
    Step();
    EXPECT_TRUE(above->updatesAsleep());
    EXPECT_EQ(above->transform()->position(), SlotAt(1, 0)->transform()->position());
}

TEST_F(ChipSleep, BothPiecesOfASwapWakeAndSleepAgainWhereTheySettle) {
    BuildStillBoard();
    StartMatchResolution();
    Chip* left = ChipAt(0, 0);
    Chip* right = ChipAt(1, 0);
    DragToward(0, 0, Side::Right);
    EXPECT_TRUE(RunUntil([&] { return !left->updatesAsleep() && !right->updatesAsleep(); }, 30));
    ASSERT_TRUE(Settle());
    Step();
    // No line: the swap went back.
    EXPECT_EQ(ChipAt(0, 0), left);
    EXPECT_EQ(ChipAt(1, 0), right);
    EXPECT_TRUE(AllAsleep());
}

TEST_F(ChipSleep, ACrushWakesThePiecesThatFallIntoItAndAPushWakesItsNeighbours) {
    BuildStillBoard();
    StartMatchResolution();
    Chip* above = ChipAt(1, 1);
    Chip* top = ChipAt(1, 2);
    board().SlotCrush(1, 0, false, ScoreType::Match3, true, 0, 0, Side::Null, false, 0);
    ASSERT_TRUE(RunUntil([&] { return ChipAt(1, 0) == above; }, 300));
    EXPECT_FALSE(above->updatesAsleep());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ChipAt(1, 1), top);
    Step();
    EXPECT_TRUE(above->updatesAsleep());

    // A blast's push moves the pieces near it, which settle back on their cells.
    Chip* near = ChipAt(0, 0);
    const engine::Vector3 rest = near->transform()->position();
    AnimationAssistant::main->Explode(SlotAt(1, 0)->transform()->position(), 200, 30);
    EXPECT_FALSE(near->updatesAsleep());
    Step();
    EXPECT_NE(near->transform()->position(), rest);
    ASSERT_TRUE(RunUntil([&] { return near->updatesAsleep(); }, 600));
    EXPECT_EQ(near->transform()->position(), rest);
}

}  // namespace
