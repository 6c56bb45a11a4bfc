/*
 * Checks how cells find their neighbours, hold their pieces and pause their gravity, on small
 * boards written as text rows. Rows are listed from the top down while y counts up from the
 * bottom, so the last string is row 0. Each test builds its board, then reads the cells at once or
 * after changing one, often checking the result through a neighbour or the board's own data.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "level/MapBoardData.h"
#include "pieces/Chip.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class SlotLinks : public testing_support::BoardFixture {};

struct FrameCase {
    const char* token;
    // Cells (dx, dy) from the centre: down, up, left, right, down-left, down-right.
    int down[2], up[2], left[2], right[2], downLeft[2], downRight[2];
};

TEST_F(SlotLinks, TheDropFrameTurnsWithTheDropDirection) {
    // Offsets use board axes with y upwards, and each row is the first one turned to its drop
    // direction. For :DR, down becomes (1, 0) and left (0, -1), so down-left is their sum, (1,
    // -1).
    const FrameCase cases[] = {
        {"", {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}},
        {":DR", {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}},
        {":DL", {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}},
        {":DU", {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}},
    };
    for (const FrameCase& c : cases) {
        // Only the centre carries the token. All eight neighbours exist, so a getter that wrongly
        // returns null cannot pass by matching a missing cell.
        BuildBoard(BoardRecord({"R R R", std::string("R R") + c.token + " R", "R R R"}));
        const Slot* centre = SlotAt(1, 1);
        auto at = [&](const int d[2]) { return SlotAt(1 + d[0], 1 + d[1]); };
        EXPECT_EQ(centre->GetNearSlotDropDown(), at(c.down)) << c.token;
        EXPECT_EQ(centre->GetNearSlotDropUp(), at(c.up)) << c.token;
        EXPECT_EQ(centre->GetNearSlotDropLeft(), at(c.left)) << c.token;
        EXPECT_EQ(centre->GetNearSlotDropRight(), at(c.right)) << c.token;
        EXPECT_EQ(centre->GetNearSlotDropDownLeft(), at(c.downLeft)) << c.token;
        EXPECT_EQ(centre->GetNearSlotDropDownRight(), at(c.downRight)) << c.token;
    }
}

TEST_F(SlotLinks, NeighboursAndWhoFeedsACell) {
    BuildBoard(BoardRecord({"R R:DR R", "R R 0", "R R R"}));
    const Slot* centre = SlotAt(1, 1);
    EXPECT_EQ(centre->Item(Side::Top), SlotAt(1, 2));
    EXPECT_EQ(centre->Item(Side::Right), nullptr);
    EXPECT_EQ(centre->Item(Side::BottomLeft), SlotAt(0, 0));
    // The cell above drops right, so nothing drops into the centre from above.
    EXPECT_EQ(centre->GetNearSlotDropHead(), nullptr);
    EXPECT_EQ(SlotAt(2, 2)->GetNearSlotDropHead(), SlotAt(1, 2));
    EXPECT_EQ(SlotAt(0, 0)->GetNearSlotDropHead(), SlotAt(0, 1));
    // The bottom row has nothing below.
    EXPECT_EQ(SlotAt(1, 0)->GetNearSlotDropDown(), nullptr);
}

TEST_F(SlotLinks, AWallCutsTheLinkBothWays) {
    BuildBoard(BoardRecord({"R R", "R R"}));
    SlotAt(0, 0)->SetWall(Side::Right);
    EXPECT_EQ(SlotAt(0, 0)->Item(Side::Right), nullptr);
    EXPECT_EQ(SlotAt(1, 0)->Item(Side::Left), nullptr);
    EXPECT_TRUE(SlotAt(0, 0)->wallMask.at(Side::Right));
    SlotAt(0, 1)->SetDropWall(Side::Bottom);
    EXPECT_TRUE(SlotAt(0, 1)->IsExistDropWall());
    EXPECT_FALSE(SlotAt(1, 1)->IsExistDropWall());
}

TEST_F(SlotLinks, HoldersKeepPieceLinkAndChipGridInStep) {
    BuildBoard(BoardRecord({"N5 E"}));
    Chip* chip = ChipAt(0, 0);
    // Placing the piece also takes it out of (0, 0), with no separate call to empty that cell. In
    // the chips grid an empty cell is -1 and a piece is one less than its token's number, so N5 is
    // stored as 4.
    SlotAt(1, 0)->SetChip(chip);
    EXPECT_EQ(ChipAt(0, 0), nullptr);
    EXPECT_EQ(ChipAt(1, 0), chip);
    EXPECT_EQ(chip->parentSlot.get(), SlotAt(1, 0)->slotForChip.get());
    EXPECT_EQ(board().boardData->chips[0][0], -1);
    EXPECT_EQ(board().boardData->chips[1][0], 4);
    // Emptying a cell leaves the old piece's own link alone.
    SlotAt(1, 0)->SetChip(nullptr);
    EXPECT_EQ(ChipAt(1, 0), nullptr);
    EXPECT_EQ(board().boardData->chips[1][0], -1);
    EXPECT_EQ(chip->parentSlot.get(), SlotAt(1, 0)->slotForChip.get());
}

TEST_F(SlotLinks, AGravityPauseEndsOnTimeOrWaitsForResume) {
    BuildBoard(BoardRecord({"R"}));
    Slot* slot = SlotAt(0, 0);
    slot->PauseGravity(2);
    StepSeconds(1);
    // A second pause replaces the first and counts from its own call: 3 seconds from second 1 ends
    // at 4, not 2. The cell is therefore still paused at 3.5 and free at 4.1.
    slot->PauseGravity(3);
    StepSeconds(2.5f);
    EXPECT_TRUE(slot->isPausingGravity);
    StepSeconds(0.6f);
    EXPECT_FALSE(slot->isPausingGravity);

    slot->PauseGravity(2);
    StepSeconds(1);
    // Zero sets no end and also overrides the 2-second pause still running, so the cell stays
    // paused until ResumeGravity.
    slot->PauseGravity(0);
    StepSeconds(3);
    EXPECT_TRUE(slot->isPausingGravity);
    slot->ResumeGravity();
    EXPECT_FALSE(slot->isPausingGravity);
}

TEST_F(SlotLinks, ARockCandyTileCountsDownToNothing) {
    BuildBoard(BoardRecord({"R:B2"}));
    Slot* slot = SlotAt(0, 0);
    EXPECT_TRUE(slot->IsExistRockCandy());
    slot->RockCandyCrush();
    EXPECT_TRUE(slot->IsExistRockCandy());
    slot->RockCandyCrush();
    EXPECT_FALSE(slot->IsExistRockCandy());
}

}  // namespace
