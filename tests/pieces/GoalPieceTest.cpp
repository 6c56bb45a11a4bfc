/*
 * Checks two goal pieces on small built boards and on a hand-made object. A bring-down bag must
 * fall to its exit, lower the remaining count and return to its pool, and a crush on its cell must
 * leave it alone. A numbered chocolate must pick its sprite from colour and order. Row strings run
 * from top to bottom, so y 0 is the last string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "pieces/Chip.h"
#include "pieces/NumberChocolateChip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class GoalPieces : public testing_support::BoardFixture {};

TEST_F(GoalPieces, ABringDownObjectReachingItsExitIsCollected) {
    // The bag falls two cells to the exit at the bottom.
    BuildBoard(BoardRecord({"N0D", "E", "E:BDE"}), GoalTarget::BringDown);
    game().targetBringDownRemainCount = 1;
    Chip* bag = ChipAt(0, 2);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->chipType, ChipType::BringDown);
    EXPECT_TRUE(SlotAt(0, 0)->bringDownEndSlot);
    // The text must match the logged line letter for letter, and the cracker's log line is spelled
    // differently.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("CoolectChip : Slot_0x0"); }, 200));
    EXPECT_EQ(game().targetBringDownRemainCount, 0);
    // The board stays busy until the bag has flown off, then it is back in the pool.
    EXPECT_FALSE(GameMain::CanIWait());
    ASSERT_TRUE(Settle());
    // The bag can still be read here because the pool switches it off instead of destroying it.
    EXPECT_FALSE(bag->gameObject()->activeSelf());
    EXPECT_EQ(ChipAt(0, 0), nullptr);
}

TEST_F(GoalPieces, ABlastLeavesABringDownObjectAlone) {
    BuildBoard(BoardRecord({"N0D", "N1"}), GoalTarget::BringDown);
    ASSERT_TRUE(Settle());
    Chip* bag = ChipAt(0, 1);
    board().SlotCrush(0, 1, true, ScoreType::ChipCrushByItemBlock, true, 0, 0, Side::Right, false, -1);
    // Half a second gives a delayed crush time to show before the checks.
    StepSeconds(0.5f);
    EXPECT_EQ(ChipAt(0, 1), bag);
    EXPECT_FALSE(bag->destroing);
}

TEST_F(GoalPieces, ANumberedChocolateShowsItsColourAndNumber) {
    auto* chocolate = engine::GameObject::Create("Chocolate")->AddComponent<NumberChocolateChip>();
    auto* renderer = chocolate->gameObject()->AddComponent<engine::SpriteRenderer>();
    chocolate->spriteRenderer = renderer;
    auto texture = engine::Texture::Create(1, 1);
    for (auto& sprite : chocolate->activeBlockSprites) sprite = engine::Sprite::Create(texture);
    chocolate->Initialize(2, 1);
    // Index 18 fits nine orders per colour: 2 * 9 + (1 - 1).
    EXPECT_EQ(renderer->sprite(), chocolate->activeBlockSprites[18]);
    EXPECT_EQ(chocolate->id, 2);
    // An order outside 1-9 is refused; the piece keeps what it had.
    chocolate->Initialize(5, 10);
    EXPECT_EQ(chocolate->inOrder, 1);
    EXPECT_EQ(renderer->sprite(), chocolate->activeBlockSprites[18]);
}

}  // namespace
