#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pieces/Chip.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// A board is built again in place of another, in the same frame, as a retry or the next level does.
class SlotReuse : public testing_support::BoardFixture {
protected:
    std::set<engine::GameObject*> CellObjects(int w, int h) {
        std::set<engine::GameObject*> out;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (Slot* slot = SlotAt(x, y)) out.insert(slot->gameObject());
        return out;
    }
};

TEST_F(SlotReuse, AReusedCellCarriesNothingOfTheBoardBefore) {
    BuildBoard(BoardRecord({"R:G:B2 R:G:DR R:G", "R:B1 R R", "R R R"}));
    Step();
    const std::set<engine::GameObject*> before = CellObjects(3, 3);
    std::vector<engine::Ref<Slot>> oldCells;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) oldCells.push_back(SlotAt(x, y));
    SlotAt(1, 1)->SetWall(Side::Right);
    SlotAt(0, 0)->PauseGravity(0.5f);
    Chip* oldPiece = ChipAt(1, 1);
    ASSERT_NE(oldPiece, nullptr);

    // A larger board of plain cells: nine of its cells take the old objects, the rest are new.
    BuildBoard(BoardRecord({"R:G R:G R:G R:G", "R R R R", "R R R R", "R R R R"}));
    const std::set<engine::GameObject*> after = CellObjects(4, 4);
    EXPECT_EQ(after.size(), 16u);
    int reused = 0;
    for (engine::GameObject* go : after) reused += before.count(go) ? 1 : 0;
    EXPECT_EQ(reused, 9);

    // What pointed at the old cells reads null, as if they had died.
    for (const engine::Ref<Slot>& old : oldCells) EXPECT_EQ(old.get(), nullptr);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            Slot* slot = SlotAt(x, y);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->x, x);
            EXPECT_EQ(slot->y, y);
            EXPECT_FALSE(slot->IsExistRockCandy()) << x << "," << y;
            EXPECT_EQ(slot->DropDir(), DropDirection::Down) << x << "," << y;
            EXPECT_FALSE(slot->isPausingGravity) << x << "," << y;
            EXPECT_TRUE(slot->gravity) << x << "," << y;
            EXPECT_EQ(slot->GetBlock(), nullptr);
            for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
                EXPECT_FALSE(slot->wallMask.at(side)) << x << "," << y;
            // Only the top row generates pieces.
            EXPECT_EQ(slot->GetComponent<SlotGenerator>() != nullptr, y == 3) << x << "," << y;
            EXPECT_NE(slot->GetChip(), nullptr) << x << "," << y;
            if (Chip* piece = slot->GetChip()) {
                EXPECT_EQ(piece->parentSlot.get(), slot->slotForChip.get());
            }
            // No child left from the old board but the cell's own piece.
            for (engine::Transform* child : slot->transform()->children())
                EXPECT_EQ(child->gameObject(), slot->GetChip() ? slot->GetChip()->gameObject() : nullptr)
                    << x << "," << y << " " << child->gameObject()->name();
        }
    EXPECT_EQ(SlotAt(1, 1)->Item(Side::Right), SlotAt(2, 1));
    EXPECT_EQ(SlotAt(2, 1)->Item(Side::Left), SlotAt(1, 1));

    // The old cell's pause runs out on nothing; the new board settles as a new board does.
    StepSeconds(1);
    EXPECT_TRUE(Settle());
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_FALSE(SlotAt(x, y)->isPausingGravity);
}

TEST_F(SlotReuse, ASmallerBoardLeavesTheRestWaitingForALaterOne) {
    BuildBoard(BoardRecord({"R:G R:G R:G", "R R R", "R R R"}));
    const std::set<engine::GameObject*> first = CellObjects(3, 3);
    BuildBoard(BoardRecord({"R:G R:G", "R R"}));
    EXPECT_EQ(CellObjects(2, 2).size(), 4u);
    EXPECT_EQ(SlotAt(2, 2), nullptr);
    Step();
    BuildBoard(BoardRecord({"R:G R:G R:G", "R R R", "R R R"}));
    // The four of the small board and the five that waited: the same nine objects again.
    EXPECT_EQ(CellObjects(3, 3), first);
    EXPECT_TRUE(Settle());
}

}  // namespace
