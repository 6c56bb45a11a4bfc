#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class Swap : public testing_support::BoardFixture {
protected:
    void SwapCells(int x, int y, Side side) {
        Chip* a = ChipAt(x, y);
        AnimationAssistant::main->SwapTwoItem(a, SlotAt(x, y)->Item(side)->GetChip(), side);
    }
};

TEST_F(Swap, ASwapWithoutALineGoesBackAndUsesNoMove) {
    BuildBoard(BoardRecord({"N2 N3", "N1 N4"}));
    ASSERT_TRUE(Settle());
    StartMatchResolution();
    Chip* red = ChipAt(0, 0);
    Chip* green = ChipAt(1, 0);
    const engine::Vector3 redAt = red->transform()->position();
    SwapCells(0, 0, Side::Right);
    EXPECT_TRUE(AnimationAssistant::main->Swaping());
    EXPECT_EQ(game().animate, 1);
    StepSeconds(1);
    EXPECT_FALSE(AnimationAssistant::main->Swaping());
    EXPECT_EQ(game().animate, 0);
    EXPECT_EQ(ChipAt(0, 0), red);
    EXPECT_EQ(ChipAt(1, 0), green);
    EXPECT_EQ(red->transform()->position(), redAt);
    EXPECT_EQ(game().MoveCount(), 30);
    EXPECT_EQ(SoundPlays(SFXIndex::BlockSwap), 1);
    EXPECT_EQ(SoundPlays(SFXIndex::BlockMismatch), 1);
    // One fresh movement id for the way out and one for the way back, shared by both.
    EXPECT_EQ(red->movementID, game().lastMovementId);
    EXPECT_EQ(green->movementID, game().lastMovementId);
    EXPECT_EQ(game().lastMovementId, 2);
}

TEST_F(Swap, ThePiecesPassOnAnArcThatBulgesSideways) {
    BuildBoard(BoardRecord({"N2 N3", "N1 N4"}));
    ASSERT_TRUE(Settle());
    Chip* red = ChipAt(0, 0);
    const engine::Vector3 from = SlotAt(0, 0)->transform()->position();
    // Up the column: the bulge is along x; 0.1 s in, about 0.2 x sin(1.57).
    SwapCells(0, 0, Side::Top);
    Step(5);
    const engine::Vector3 p = red->transform()->position();
    EXPECT_NEAR(p.x - from.x, 0.2f, 0.01f);
    EXPECT_NEAR(p.y - from.y, 34, 1);
}

TEST_F(Swap, ALineUsesAMoveAndItsSpecialPieceIsBornWhereTheMovedPieceLanded) {
    // Red down into (2, 0) makes a row of four reds.
    BuildBoard(BoardRecord({"N3 N4 N1 N4", "N1 N1 N2 N1"}));
    ASSERT_TRUE(Settle());
    StartMatchResolution();
    SwapCells(2, 1, Side::Bottom);
    ASSERT_TRUE(RunUntil([&] { return ChipAt(2, 0) && ChipAt(2, 0)->chipType == ChipType::VBomb; }, 30));
    EXPECT_EQ(ChipAt(2, 0)->id, 0);
    EXPECT_EQ(game().MoveCount(), 29);
    EXPECT_EQ(game().swapEvent, 1);
    EXPECT_FALSE(game().firstChipGeneration);
    EXPECT_EQ(SoundPlays(SFXIndex::BlockMismatch), 0);
    // The turn settles: the next swap may start.
    EXPECT_FALSE(game().isTurnResultEnd);
    ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 200));
}

TEST_F(Swap, ARainbowBombSwappedWithAColourCombinesInsteadOfMatching) {
    BuildBoard(BoardRecord({"N2 N3", "N0W N1"}));
    ASSERT_TRUE(Settle());
    StartMatchResolution();
    Chip* rainbow = ChipAt(0, 0);
    Chip* red = ChipAt(1, 0);
    SwapCells(0, 0, Side::Right);
    StepSeconds(0.5f);
    // Both pieces leave for the combination, without being exchanged: its effect stands in the
    // red's cell and holds the board still while it works; then the pieces above fall in. The
    // move is used by the turn's end.
    EXPECT_FALSE(rainbow->gameObject()->activeSelf());
    EXPECT_FALSE(red->gameObject()->activeSelf());
    EXPECT_EQ(Colours(0, 0, 1, 1), "12/.0");
    EXPECT_EQ(game().MoveCount(), 29);
    EXPECT_EQ(SoundPlays(SFXIndex::BlockMismatch), 0);
    ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 200));
    EXPECT_EQ(Colours(0, 0, 1, 1), "../12");
}

TEST_F(Swap, ACombinationIsAimedAtTheColourOfThePlainPiece) {
    BuildBoard(BoardRecord({"N0W N5 N2B", "N1 N0W N3H"}));
    const Chip& rainbow = *ChipAt(0, 1);
    const Chip& red = *ChipAt(0, 0);
    const Chip& blue = *ChipAt(1, 1);
    const Chip& rainbow2 = *ChipAt(1, 0);
    const Chip& orangeBomb = *ChipAt(2, 1);
    const Chip& yellowLine = *ChipAt(2, 0);
    // Whichever of the two is dragged, a rainbow bomb with a colour aims at that colour.
    EXPECT_EQ(AnimationAssistant::MixColors(rainbow, red), (std::pair{0, -1}));
    EXPECT_EQ(AnimationAssistant::MixColors(red, rainbow), (std::pair{0, -1}));
    EXPECT_EQ(AnimationAssistant::MixColors(rainbow, blue).first, 4);
    EXPECT_EQ(AnimationAssistant::MixColors(rainbow, rainbow2), (std::pair{-1, -1}));
    EXPECT_EQ(AnimationAssistant::MixColors(orangeBomb, yellowLine), (std::pair{1, 2}));
}

}  // namespace
