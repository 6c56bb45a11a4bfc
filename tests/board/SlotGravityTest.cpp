#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class Gravity : public testing_support::BoardFixture {
protected:
    // Takes the piece out of its cell, as a crush would.
    void Empty(int x, int y) {
        if (Chip* chip = ChipAt(x, y)) chip->HideChip(false);
    }
    bool React(int x, int y) { return SlotAt(x, y)->slotGravity->GravityReaction(); }
};

TEST_F(Gravity, APieceStillMovingIsNotMovedAgain) {
    BuildBoard(BoardRecord({"N1", "N2"}));
    ASSERT_TRUE(Settle());
    Empty(0, 0);
    Chip* chip = ChipAt(0, 1);
    const engine::Vector3 rest = chip->transform()->position();
    chip->transform()->SetPosition(rest + engine::Vector3(0, 10, 0));
    EXPECT_FALSE(React(0, 1));
    EXPECT_EQ(ChipAt(0, 1), chip);
    chip->transform()->SetPosition(rest);
    EXPECT_TRUE(React(0, 1));
    EXPECT_EQ(ChipAt(0, 0), chip);
    EXPECT_EQ(ChipAt(0, 1), nullptr);
}

TEST_F(Gravity, AStraightFallBeatsASlide) {
    // The right column is one cell high, so its empty cell is reachable only diagonally.
    BuildBoard(BoardRecord({"N1 0", "E E"}));
    Chip* chip = ChipAt(0, 1);
    EXPECT_TRUE(React(0, 1));
    EXPECT_EQ(ChipAt(0, 0), chip);
    EXPECT_EQ(ChipAt(1, 0), nullptr);
}

TEST_F(Gravity, WhatStopsAStraightFall) {
    struct Case {
        const char* what;
        void (*block)(Slot* below);
    };
    const Case cases[] = {
        {"paused", [](Slot* below) { below->PauseGravity(0); }},
        {"without gravity", [](Slot* below) { below->gravity = false; }},
    };
    for (const Case& c : cases) {
        BuildBoard(BoardRecord({"N1", "E"}));
        ASSERT_TRUE(Settle());
        Chip* chip = ChipAt(0, 1);
        c.block(SlotAt(0, 0));
        EXPECT_FALSE(React(0, 1)) << c.what;
        EXPECT_EQ(ChipAt(0, 1), chip) << c.what;
    }
}

TEST_F(Gravity, ASlideGoesOnlyIntoAGapNothingAboveCanFill) {
    // (1, 1) takes no pieces (as under an obstacle): the gap below it is reached diagonally.
    BuildBoard(BoardRecord({"N1 E", "N2 E"}));
    SlotAt(1, 1)->gravity = false;
    Chip* chip = ChipAt(0, 1);
    EXPECT_FALSE(SlotAt(1, 0)->GetChipShadow());
    Step();
    EXPECT_EQ(ChipAt(1, 0), chip);

    // With a piece anywhere in the chain above, the gap is left to fill by falling.
    BuildBoard(BoardRecord({"0 N3", "N1 E", "N2 E"}));
    chip = ChipAt(0, 1);
    EXPECT_TRUE(SlotAt(1, 0)->GetChipShadow());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ChipAt(0, 1), chip);

    // A lock on the piece's own cell stops every slide.
    BuildBoard(BoardRecord({"N1:DDL E", "N2 E"}));
    SlotAt(1, 1)->gravity = false;
    chip = ChipAt(0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ChipAt(0, 1), chip);
}

TEST_F(Gravity, ARingOfCellsFeedingEachOtherCountsAsSupplied) {
    // (0, 1) drops down, (0, 0) right, (1, 0) up and (1, 1) left: round and round.
    BuildBoard(BoardRecord({"E E:DL", "E:DR E:DU"}));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_TRUE(SlotAt(x, y)->GetChipShadow()) << x << "," << y;
    // An empty column with nothing above it is not supplied.
    BuildBoard(BoardRecord({"E", "E"}));
    EXPECT_FALSE(SlotAt(0, 0)->GetChipShadow());
}

TEST_F(Gravity, BothDiagonalsAreTakenAboutEquallyOften) {
    int left = 0, right = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        BuildBoard(BoardRecord({"0 N1 0", "E N2 E"}));
        Chip* chip = ChipAt(1, 1);
        Step();
        if (ChipAt(0, 0) == chip) ++left;
        if (ChipAt(2, 0) == chip) ++right;
    }
    EXPECT_EQ(left + right, 200);
    EXPECT_GT(left, 70);
    EXPECT_GT(right, 70);
}

TEST_F(Gravity, TheBoardSettlesAfterAColumnIsEmptied) {
    BuildShippedLevel(1);
    ASSERT_TRUE(Settle());
    for (int y = 1; y <= 7; ++y) Empty(4, y);
    // A cell in the next column is emptied too, so that pieces also slide.
    Empty(5, 1);
    ASSERT_TRUE(Settle());
    const GameMain& g = game();
    EXPECT_EQ(g.gravity, 0);
    EXPECT_EQ(g.matching, 0);
    EXPECT_EQ(g.animate, 0);
    for (const auto& [key, slot] : board().slots) {
        Chip* chip = slot->GetChip();
        ASSERT_NE(chip, nullptr) << slot->gameObject()->name();
        EXPECT_FALSE(chip->move);
        EXPECT_EQ(chip->transform()->position(), slot->transform()->position());
    }
}

// The board-wide slide permission is worked out once and handed to every cell under the board's
// slot group, inactive ones too; a fall component elsewhere keeps its own.
TEST_F(Gravity, ReshadingReachesEveryCellOfTheBoardAndNoOther) {
    BuildBoard(BoardRecord({"N1 N2", "N3 N1"}));
    for (const auto& [key, slot] : board().slots) slot->slotGravity->shadow = false;
    SlotAt(1, 1)->gameObject()->SetActive(false);
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<SlotGravity>();
    loose->shadow = false;
    // A board smaller than the full grid always has cells a piece cannot come down into.
    SlotGravity::Reshading();
    for (const auto& [key, slot] : board().slots) EXPECT_TRUE(slot->GetShadow()) << slot->gameObject()->name();
    EXPECT_FALSE(loose->shadow);
    engine::Object::Destroy(loose->gameObject());
}

}  // namespace
