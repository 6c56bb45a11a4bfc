/*
 * Checks how pieces fall in a one-column board: speed, landing, short glides, the drop lock, and
 * the counters that tell the game it is busy. Tests empty a cell with HideChip, step frames and
 * watch the piece above. A piece belongs to its new cell from the start of the fall, so the cell
 * alone does not prove a landing; the move flag does.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/audio/SoundManager.h"
#include "frame/SoundSFX.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class ChipFall : public testing_support::BoardFixture {
protected:
    // A running total, so tests compare it with a value taken before the fall.
    int DropSounds() const { return SoundPlays(SFXIndex::BlockDrop); }
};

TEST_F(ChipFall, AFallAcceleratesAndCountsAsBusyUntilItLands) {
    BuildBoard(BoardRecord({"N1", "N2"}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(game().gravity, 0);
    ChipAt(0, 0)->HideChip(false);
    Chip* chip = ChipAt(0, 1);
    Step();
    // Handed to the cell below and started: 2 + 2000 x 0.02 after the first frame.
    EXPECT_EQ(ChipAt(0, 0), chip);
    EXPECT_TRUE(chip->move);
    EXPECT_FLOAT_EQ(chip->velocity, 42);
    EXPECT_EQ(game().gravity, 1);
    EXPECT_EQ(chip->transform()->localScale(), Chip::dropScale);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(chip->move);
    EXPECT_EQ(chip->velocity, 0);
    EXPECT_EQ(chip->transform()->localScale(), Chip::baseScale);
}

TEST_F(ChipFall, ALongFallLandsOnceWithOneBounce) {
    BuildBoard(BoardRecord({"N1", "N2", "N3", "N4"}));
    ASSERT_TRUE(Settle());
    for (int y = 0; y < 3; ++y) ChipAt(0, y)->HideChip(false);
    const int before = DropSounds();
    Chip* chip = ChipAt(0, 3);
    // Cleared so that a bounce left from the first settling is not counted.
    chip->isBouncePlaying = false;
    int bounces = 0;
    bool wasBouncing = false;
    // The first two frames run regardless, because move is not yet set before the fall starts; 200
    // frames is the cap.
    for (int frame = 0; frame < 200 && (frame < 2 || chip->move); ++frame) {
        Step();
        // Counts only the change from false to true, so a bounce lasting many frames adds one.
        if (chip->isBouncePlaying && !wasBouncing) ++bounces;
        wasBouncing = chip->isBouncePlaying;
    }
    EXPECT_EQ(ChipAt(0, 0), chip);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(DropSounds() - before, 1);
}

TEST_F(ChipFall, APieceCloseToItsCellGlidesThereWithoutCountingAsFalling) {
    BuildBoard(BoardRecord({"N1"}));
    ASSERT_TRUE(Settle());
    Chip* chip = ChipAt(0, 0);
    const engine::Vector3 rest = chip->transform()->position();
    // An offset of 0.05 is closed in one step, without raising gravity or playing the drop sound.
    chip->transform()->SetPosition(rest + engine::Vector3(0, 0.05f, 0));
    const int before = DropSounds();
    Step();
    EXPECT_EQ(game().gravity, 0);
    EXPECT_EQ(chip->transform()->position(), rest);
    Step();
    EXPECT_EQ(DropSounds(), before);
}

TEST_F(ChipFall, NothingFallsWhileDropsAreLocked) {
    BuildBoard(BoardRecord({"N1", "N2"}));
    ASSERT_TRUE(Settle());
    ChipAt(0, 0)->HideChip(false);
    Chip* chip = ChipAt(0, 1);
    game().isLockDrop = true;
    Step(10);
    EXPECT_EQ(ChipAt(0, 1), chip);
    // Releasing the lock is enough; the waiting piece then falls without another trigger.
    game().isLockDrop = false;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ChipAt(0, 0), chip);
}

TEST_F(ChipFall, InvulnerabilityEndsWhenTheBoardMayMatchAgain) {
    BuildBoard(BoardRecord({"N1"}));
    ASSERT_TRUE(Settle());
    Chip* chip = ChipAt(0, 0);
    chip->SetMutekiTime(2);
    // Holds the board busy. Once this is lowered again, one step ends the invulnerability,
    // although little of the 2 set above has passed.
    ++game().animate;
    StepSeconds(0.1f);
    EXPECT_TRUE(chip->IsMuteki());
    --game().animate;
    Step();
    EXPECT_FALSE(chip->IsMuteki());
}

TEST_F(ChipFall, TheMatchingCounterNeverGoesBelowZero) {
    BuildBoard(BoardRecord({"N1"}));
    Chip* chip = ChipAt(0, 0);
    chip->SetIsMatching(true);
    EXPECT_EQ(game().matching, 1);
    chip->SetIsMatching(false);
    // The repeated call must change nothing: the counter goes 1, 0, 0.
    chip->SetIsMatching(false);
    EXPECT_EQ(game().matching, 0);
    EXPECT_FALSE(chip->IsMatching());
}

}  // namespace
