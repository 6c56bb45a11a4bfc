/*
 * Builds boards from text codes and checks obstacles that depend on linked pieces or repeated
 * hits: yarn lines, ribbon chains and dig blocks. Yarn links itself while the board is built,
 * whereas ribbons are placed and linked by hand in a derived fixture, so malformed chains can be
 * made too. A typical test hits a piece through BlockCrush, steps game time, then looks at the
 * cells, links and goal counters. Several waits come in pairs, one ending just before an effect is
 * due and one just after, so changing a duration in the game can break them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "pieces/Dig.h"
#include "pieces/Ribbon.h"
#include "pieces/Yarn.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Nine rows of pieces in a colour pattern that holds no line, with some cells replaced.
std::vector<std::string> Rows(const std::vector<std::pair<std::pair<int, int>, std::string>>& cells, int rows = 9) {
    std::vector<std::vector<std::string>> grid(static_cast<std::size_t>(rows), std::vector<std::string>(9));
    // Neighbours differ by one along a row and by two along a column, modulo four, so touching
    // cells never share a colour: row 0 starts N1 N2 N3 N4 and row 1 starts N3 N4 N1 N2.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 9; ++x)
            grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = "N" + std::to_string(1 + (x + 2 * y) % 4);
    // Runs after the fill so that a given code replaces the colour. Cells are (x, y) and must lie
    // within the nine columns and the given rows.
    for (const auto& [cell, code] : cells)
        grid[static_cast<std::size_t>(cell.second)][static_cast<std::size_t>(cell.first)] = code;
    std::vector<std::string> out;
    // The record lists the top row first, so row y becomes string rows - 1 - y: with nine rows, y
    // = 8 is string 0 and y = 0 is string 8.
    for (int y = rows - 1; y >= 0; --y) {
        std::string row;
        for (const std::string& code : grid[static_cast<std::size_t>(y)]) row += code + " ";
        out.push_back(row);
    }
    return out;
}

class ChainedObstacles : public testing_support::BoardFixture {
protected:
    // Null means either an empty cell or a block of another type, so tests that must prove a cell
    // empty ask GetBlock directly.
    template <typename T>
    T* BlockAt(int x, int y) {
        return dynamic_cast<T*>(board().GetBlock(x, y));
    }
    // Leaves out sides whose entry is present but null. Checks that need the entry itself to be
    // gone use count on the map instead.
    std::set<Side> Keys(const auto& map) {
        std::set<Side> keys;
        for (const auto& [side, value] : map)
            if (value) keys.insert(side);
        return keys;
    }
    int& Goal(CollectBlockType kind) { return game().countOfEachTargetCount[static_cast<std::size_t>(kind)]; }
    // The pending count drops as soon as a collected piece is on its way, while Goal follows after
    // its flight, so the two differ in between.
    int& PendingGoal(CollectBlockType kind) {
        return game().countOfEachTargetCountPreValue[static_cast<std::size_t>(kind)];
    }
    // Sets both counters to the same value, so a later difference comes from the pieces under
    // test.
    void SetGoal(CollectBlockType kind, int count) { Goal(kind) = PendingGoal(kind) = count; }
    // The pieces of the board by cell.
    std::vector<std::vector<Chip*>> Pieces() {
        // Indexed [x][y]. Tests take this snapshot before a blast, so they can still ask the old
        // pieces for their state once the cells have changed.
        std::vector<std::vector<Chip*>> out(9, std::vector<Chip*>(9));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) out[x][y] = ChipAt(x, y);
        return out;
    }
    // A hit in a new event.
    void Hit(BlockInterface* block) {
        // Advancing the event first is what makes the hit count: a dig block ignores a second hit
        // within one event.
        game().EventCounter();
        block->BlockCrush(-1, -1);
    }
};

// The number after YARN becomes clothButtonLevel, and a plain YARN gets 0. Inner pieces hold
// threads to both sides, end pieces only to the side where the line goes on.
TEST_F(ChainedObstacles, TwoButtonsMakeALineOfFivePiecesWithThreadsAndOneWayLinks) {
    BuildBoard(BoardRecord(Rows(
        {{{1, 4}, "E:YARN.2"}, {{2, 4}, "E:YARN"}, {{3, 4}, "E:YARN"}, {{4, 4}, "E:YARN"}, {{5, 4}, "E:YARN.1"}})));
    for (int x = 1; x <= 5; ++x) ASSERT_NE(BlockAt<Yarn>(x, 4), nullptr) << x;
    EXPECT_EQ(BlockAt<Yarn>(0, 4), nullptr);
    EXPECT_EQ(BlockAt<Yarn>(6, 4), nullptr);
    EXPECT_EQ(BlockAt<Yarn>(1, 4)->clothButtonLevel, 2);
    EXPECT_EQ(BlockAt<Yarn>(5, 4)->clothButtonLevel, 1);
    EXPECT_EQ(BlockAt<Yarn>(3, 4)->clothButtonLevel, 0);
    EXPECT_EQ(BlockAt<Yarn>(2, 4)->gameObject()->name(), "Yarn_2x4");
    const std::set<Side> both{Side::Right, Side::Left};
    for (int x = 2; x <= 4; ++x) {
        EXPECT_EQ(Keys(BlockAt<Yarn>(x, 4)->dicYarnImg), both) << x;
        EXPECT_EQ(Keys(BlockAt<Yarn>(x, 4)->dicYarn), both) << x;
    }
    EXPECT_EQ(Keys(BlockAt<Yarn>(1, 4)->dicYarnImg), std::set<Side>{Side::Right});
    EXPECT_EQ(Keys(BlockAt<Yarn>(5, 4)->dicYarnImg), std::set<Side>{Side::Left});
    EXPECT_EQ(Keys(BlockAt<Yarn>(1, 4)->dicYarn), std::set<Side>{Side::Right});
    EXPECT_EQ(BlockAt<Yarn>(2, 4)->dicYarn[Side::Left].get(), BlockAt<Yarn>(1, 4));
    EXPECT_EQ(BlockAt<Yarn>(4, 4)->dicYarn[Side::Right].get(), BlockAt<Yarn>(5, 4));
    // A button of level 2 still has a single entry here, not one for each level.
    EXPECT_EQ(BlockAt<Yarn>(1, 4)->dicClothButton.size(), 1u);
}

TEST_F(ChainedObstacles, AYarnLineWithoutAnEndButtonMakesNothing) {
    // Must exist before BuildBoard, because the message is logged while the board is being built.
    engine::LogCapture log;
    BuildBoard(BoardRecord(Rows({{{1, 4}, "E:YARN.1"}, {{2, 4}, "E:YARN"}, {{3, 4}, "E:YARN"}})));
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(BlockAt<Yarn>(x, 4), nullptr) << x;
    EXPECT_TRUE(log.Contains("make no yarn"));
}

TEST_F(ChainedObstacles, TwoHitsOnATwoButtonPieceUnravelHalfASecondLater) {
    BuildBoard(BoardRecord(Rows({{{1, 4}, "E:YARN.2"}, {{2, 4}, "E:YARN"}, {{3, 4}, "E:YARN.1"}})));
    Yarn* button = BlockAt<Yarn>(1, 4);
    ASSERT_NE(button, nullptr);
    // The level drops inside the call, before any time is stepped. Removal is what takes time.
    button->BlockCrush(-1, -1);
    EXPECT_EQ(button->clothButtonLevel, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(button->dicClothButton.count(1), 1u);
    button->BlockCrush(-1, -1);
    EXPECT_EQ(button->clothButtonLevel, 0);
    // Brackets the half second: at 0.45 s the piece is untouched, and at 0.8 s it is gone.
    StepSeconds(0.45f);
    EXPECT_EQ(BlockAt<Yarn>(1, 4), button);
    EXPECT_FALSE(button->destroying);
    StepSeconds(0.35f);
    EXPECT_EQ(board().GetBlock(1, 4), nullptr);
    // The rest of the line follows by itself, including the far button, which was never hit and
    // still had level 1.
    StepSeconds(2.0f);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(board().GetBlock(x, 4), nullptr) << x;
}

// The neighbour a piece unravels toward can go while the piece waits between cutting its own
// thread and the neighbour's; the piece then goes alone and leaves the gone neighbour alone.
TEST_F(ChainedObstacles, APieceUnravellingTowardANeighbourThatWentMeanwhileGoesAlone) {
    BuildBoard(BoardRecord(Rows({{{1, 4}, "E:YARN.1"}, {{2, 4}, "E:YARN"}, {{3, 4}, "E:YARN.1"}})));
    Yarn* button = BlockAt<Yarn>(1, 4);
    ASSERT_NE(button, nullptr);
    // A Ref turns false once its object is destroyed, which the test relies on below; a raw
    // pointer could not show that.
    engine::Ref<Yarn> neighbour = BlockAt<Yarn>(2, 4);
    ASSERT_TRUE(neighbour);
    button->BlockCrush(-1, -1);
    // Half a second to the unravelling, then a step to the cut of the button's own thread.
    ASSERT_TRUE(RunUntil([&] { return button->dicYarnImg.count(Side::Right) == 0; }, 60));
    // Proves the wait stopped between the two cuts: the button's thread is gone while the
    // neighbour's matching one is still there.
    EXPECT_EQ(neighbour->dicYarnImg.count(Side::Left), 1u);
    engine::Object::DestroyImmediate(neighbour->gameObject());
    ASSERT_FALSE(neighbour);
    StepSeconds(0.5f);
    EXPECT_EQ(board().GetBlock(1, 4), nullptr) << "the button piece went";
}

// Three lines meet at (3, 4): left to (1, 4), right to (5, 4) and up to (3, 6). Each is unravelled
// from its far button, so the middle is never hit itself.
TEST_F(ChainedObstacles, AButtonKeepsItsOtherThreadsAndLosingItsLastPopsIt) {
    BuildBoard(BoardRecord(Rows({{{1, 4}, "E:YARN.1"},
                                 {{2, 4}, "E:YARN"},
                                 {{3, 4}, "E:YARN.2"},
                                 {{4, 4}, "E:YARN"},
                                 {{5, 4}, "E:YARN.1"},
                                 {{3, 5}, "E:YARN"},
                                 {{3, 6}, "E:YARN.1"}})));
    Yarn* middle = BlockAt<Yarn>(3, 4);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(Keys(middle->dicYarnImg), (std::set<Side>{Side::Top, Side::Right, Side::Left}));
    BlockAt<Yarn>(1, 4)->BlockCrush(-1, -1);
    StepSeconds(2.0f);
    EXPECT_EQ(board().GetBlock(2, 4), nullptr);
    // Compared with the cell before the pointer is followed, since the steps above could have
    // destroyed the piece. Losing one thread of three leaves its level at 2.
    ASSERT_EQ(BlockAt<Yarn>(3, 4), middle);
    EXPECT_EQ(middle->clothButtonLevel, 2);
    EXPECT_EQ(Keys(middle->dicYarnImg), (std::set<Side>{Side::Top, Side::Right}));
    EXPECT_EQ(middle->dicYarn.count(Side::Left), 0u);

    // The other two lines go from their far buttons; the middle loses its last thread.
    BlockAt<Yarn>(5, 4)->BlockCrush(-1, -1);
    StepSeconds(2.0f);
    ASSERT_EQ(BlockAt<Yarn>(3, 4), middle);
    BlockAt<Yarn>(3, 6)->BlockCrush(-1, -1);
    // Starts the clock at the loss of the last thread: 0.6 s later the piece is still in its cell
    // without buttons, and by 0.8 s it has left.
    ASSERT_TRUE(RunUntil([&] { return middle->dicYarnImg.empty(); }, 200));
    StepSeconds(0.6f);
    EXPECT_EQ(BlockAt<Yarn>(3, 4), middle);
    EXPECT_EQ(middle->clothButtonLevel, 0);
    EXPECT_TRUE(middle->dicClothButton.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(board().GetBlock(3, 4), nullptr);
}

// ---- ribbons, chains built in code -----------------------------------------------------------

class RibbonChains : public ChainedObstacles {
protected:
    // A ribbon piece of the shape in the slot of (x, y), with its knot.
    Ribbon* Place(int x, int y, const std::string& shape, int knot) {
        Slot* slot = SlotAt(x, y);
        auto* go = engine::GameObject::Create("Ribbon", slot->transform());
        auto* ribbon = go->AddComponent<Ribbon>();
        ribbon->blockType = IBlockType::Ribbon;
        // Slot and piece refer to each other, and both directions are set here before the shape
        // and the knot are made.
        slot->SetBlock(ribbon);
        ribbon->slot = slot;
        ribbon->Initialize(shape);
        ribbon->CreateKnot(knot, shape);
        return ribbon;
    }
    // Links the pieces in order, each one's next the following one; closed ties the ends.
    static void Chain(const std::vector<Ribbon*>& pieces, bool closed) {
        // Open chains leave the outer links of both ends unset. In a closed chain of four, piece 3
        // gets next (3 + 1) % 4 = 0 and piece 0 gets prev (0 + 4 - 1) % 4 = 3; adding n first
        // keeps the unsigned index from wrapping below zero.
        const std::size_t n = pieces.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 < n || closed) pieces[i]->nextRibbon = pieces[(i + 1) % n];
            if (i > 0 || closed) pieces[i]->prevRibbon = pieces[(i + n - 1) % n];
        }
    }
};

TEST_F(RibbonChains, AKnotElsewhereBlocksRemovalWhileAClosedUnknottedLoopGoes) {
    BuildBoard(BoardRecord(Rows({})));
    // The knot sits on the third piece, so a walk from either end has to pass it.
    std::vector<Ribbon*> line{Place(1, 4, "SL", 0), Place(2, 4, "H", 0), Place(3, 4, "H", 1), Place(4, 4, "SR", 0)};
    Chain(line, false);
    EXPECT_FALSE(board().CheckCanRemoveRibbonBlock(0, 0, line[0]));
    EXPECT_FALSE(board().CheckCanRemoveRibbonBlock(0, 0, line[3]));
    // The start's own knot is not looked at.
    EXPECT_TRUE(board().CheckCanRemoveRibbonBlock(0, 0, line[2]));
    EXPECT_FALSE(board().CheckCanRemoveRibbonBlock(0, 0, nullptr));

    std::vector<Ribbon*> loop{Place(1, 1, "BL", 0), Place(1, 2, "TL", 0), Place(2, 2, "TR", 0), Place(2, 1, "BR", 0)};
    Chain(loop, true);
    EXPECT_TRUE(board().CheckCanRemoveRibbonBlock(0, 0, loop[0]));
}

// The start is at (1, 1) and the piece losing its links at (2, 2), two links away whichever way
// round. The links checked between the start and its two sides keep the values Chain gave them.
TEST_F(RibbonChains, ReorientingALoopOfFourClearsTheOppositePiecesLinks) {
    BuildBoard(BoardRecord(Rows({})));
    std::vector<Ribbon*> loop{Place(1, 1, "BL", 0), Place(1, 2, "TL", 0), Place(2, 2, "TR", 0), Place(2, 1, "BR", 0)};
    Chain(loop, true);
    board().ReplaceRibbonLink(0, 0, loop[0]);
    EXPECT_EQ(loop[2]->prevRibbon.get(), nullptr);
    EXPECT_EQ(loop[2]->nextRibbon.get(), nullptr);
    // The start keeps its links; the sides now lead through it.
    EXPECT_EQ(loop[0]->prevRibbon.get(), loop[3]);
    EXPECT_EQ(loop[0]->nextRibbon.get(), loop[1]);
    EXPECT_EQ(loop[3]->nextRibbon.get(), loop[0]);
    EXPECT_EQ(loop[1]->prevRibbon.get(), loop[0]);
}

TEST_F(RibbonChains, AWalkRoundALoopThatMissesTheStartEnds) {
    BuildBoard(BoardRecord(Rows({})));
    Ribbon* start = Place(1, 4, "SR", 0);
    Ribbon* a = Place(2, 4, "H", 0);
    Ribbon* b = Place(3, 4, "H", 0);
    Ribbon* c = Place(4, 4, "H", 0);
    Ribbon* d = Place(5, 4, "H", 0);
    // Malformed links: b, c and d lead round into each other, never back to the start.
    start->nextRibbon = a;
    a->prevRibbon = start;
    a->nextRibbon = b;
    // From here each prev leads onward instead of back: b to c, c to d, d to b. A walk that
    // stopped only at the start or at a missing link would circle forever.
    b->prevRibbon = c;
    c->prevRibbon = d;
    d->prevRibbon = b;
    EXPECT_TRUE(board().CheckCanRemoveRibbonBlock(0, 0, start));
    // Shows that the walk gets as far as d before it ends, rather than giving up at the first odd
    // link.
    d->knotLevel = 1;
    EXPECT_FALSE(board().CheckCanRemoveRibbonBlock(0, 0, start));
}

// The first hit unties one end, but the knot at x = 3 holds the whole chain for three seconds.
// After the second hit the far piece is still there at one second, and all three are gone by
// three.
TEST_F(RibbonChains, TwoKnottedPiecesRollOnlyWhenBothAreFree) {
    BuildBoard(BoardRecord(Rows({})));
    std::vector<Ribbon*> chain{Place(1, 4, "SL", 1), Place(2, 4, "H", 0), Place(3, 4, "SR", 1)};
    Chain(chain, false);
    chain[0]->BlockCrush(-1, -1);
    EXPECT_EQ(chain[0]->knotLevel, 0);
    StepSeconds(3.0f);
    for (int x = 1; x <= 3; ++x) EXPECT_NE(board().GetBlock(x, 4), nullptr) << x;
    chain[2]->BlockCrush(-1, -1);
    StepSeconds(1.0f);
    EXPECT_NE(board().GetBlock(3, 4), nullptr);
    StepSeconds(2.0f);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(board().GetBlock(x, 4), nullptr) << x;
}

// ---- dig blocks ----------------------------------------------------------------------------

TEST_F(ChainedObstacles, ALevelThreeCandyNeedsThreeEventsAndFliesToItsGoal) {
    BuildBoard(BoardRecord(Rows({{{4, 4}, "O8.H3.C1"}})), GoalTarget::Digging);
    SetGoal(CollectBlockType::DiggingCandy, 2);
    Dig* dig = BlockAt<Dig>(4, 4);
    ASSERT_NE(dig, nullptr);
    // Level goes 3, 2, 1 over the first two events, and the third event marks the block as
    // destroying.
    Hit(dig);
    dig->BlockCrush(-1, -1);  // the same event: ignored
    EXPECT_EQ(dig->level, 2);
    Hit(dig);
    EXPECT_EQ(dig->level, 1);
    EXPECT_FALSE(dig->destroying);
    Hit(dig);
    EXPECT_TRUE(dig->destroying);
    StepSeconds(0.6f);
    EXPECT_EQ(board().GetBlock(4, 4), nullptr);
    EXPECT_EQ(PendingGoal(CollectBlockType::DiggingCandy), 1);
    StepSeconds(3.0f);
    EXPECT_EQ(Goal(CollectBlockType::DiggingCandy), 1);
}

TEST_F(ChainedObstacles, ATreasureFliesToTheGoalOfItsGrade) {
    const std::pair<const char*, CollectBlockType> rows[] = {{"O8.G1.T1", CollectBlockType::DiggingTreasure_G1},
                                                             {"O8.S1.T1", CollectBlockType::DiggingTreasure_G2},
                                                             {"O8.B1.T1", CollectBlockType::DiggingTreasure_G3}};
    for (const auto& [code, goal] : rows) {
        SCOPED_TRACE(code);
        // A fresh board for each code, with the goal reset to 3, keeps the rows independent. The
        // letters G, S and B select the goals G1, G2 and G3.
        BuildBoard(BoardRecord(Rows({{{4, 4}, code}})), GoalTarget::Digging);
        SetGoal(goal, 3);
        Hit(board().GetBlock(4, 4));
        StepSeconds(0.6f);
        EXPECT_EQ(PendingGoal(goal), 2);
        StepSeconds(3.0f);
        EXPECT_EQ(Goal(goal), 2);
    }
}

// Equal parts, such as (1, 1), may give either side, so both are accepted and each input is tried
// eight times. With (1, -2) the vertical part is larger, which gives Bottom.
TEST_F(ChainedObstacles, FindRollingDirectionPointsAlongTheLargerPart) {
    const struct {
        int x, y;
        std::set<Side> sides;
    } rows[] = {{1, 0, {Side::Right}},
                {-2, 0, {Side::Left}},
                {0, 2, {Side::Top}},
                {0, -1, {Side::Bottom}},
                {0, 0, {Side::Null}},
                {2, 1, {Side::Right}},
                {1, -2, {Side::Bottom}},
                {1, 1, {Side::Right, Side::Top}},
                {-1, -1, {Side::Left, Side::Bottom}}};
    for (const auto& row : rows)
        for (int draw = 0; draw < 8; ++draw)
            EXPECT_EQ(row.sides.count(Dig::FindRollingDirection(row.x, row.y)), 1u) << row.x << "," << row.y;
}

// From the corner, the cells with x + y of at most 2 are hit and those with a sum of 3 are spared;
// the rest of the diamond lies off the board. No time is stepped, so the blast must happen within
// the hit itself.
TEST_F(ChainedObstacles, ASurpriseBlastCrushesTheDiamondOfTwoInsideTheBoard) {
    BuildBoard(BoardRecord(Rows({{{0, 0}, "O8.H1.B1"}})), GoalTarget::Digging);
    const auto before = Pieces();
    Hit(board().GetBlock(0, 0));
    EXPECT_EQ(board().GetBlock(0, 0), nullptr);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}})
        EXPECT_TRUE(before[x][y]->destroing) << x << y;
    for (auto [x, y] : {std::pair{3, 0}, {2, 1}, {1, 2}, {0, 3}}) EXPECT_FALSE(before[x][y]->destroing) << x << y;
}

TEST_F(ChainedObstacles, ASurpriseLineOnRowZeroOfASevenRowBoardCrushesItsColumnUpward) {
    BuildBoard(BoardRecord(Rows({{{3, 0}, "O8.H1.B3"}})), GoalTarget::Digging);
    // Lowered after building, so pieces still stand in rows 7 and 8 and can show that the blast
    // stops at the board's height.
    board().boardData->height = 7;
    const auto before = Pieces();
    Hit(board().GetBlock(3, 0));
    for (int y = 1; y < 7; ++y) EXPECT_TRUE(before[3][y]->destroing) << y;
    EXPECT_EQ(board().GetBlock(3, 0), nullptr);
    for (Chip* untouched : {before[3][7], before[3][8], before[2][3], before[4][3]}) EXPECT_FALSE(untouched->destroing);
}

TEST_F(ChainedObstacles, ASurpriseOfMovesAsksThePanelForFiveMoves) {
    BuildBoard(BoardRecord(Rows({{{4, 4}, "O8.H1.B2"}})), GoalTarget::Digging, 10);
    const int before = game().moveCount;
    Hit(board().GetBlock(4, 4));
    EXPECT_TRUE(game().IsGettingItem);
    EXPECT_EQ(game().moveCount, before) << "the moves come when the flight lands";
    // Compares with the count read before the hit, since the moves are added only when the flight
    // ends, some frames later.
    EXPECT_TRUE(RunUntil([&] { return game().moveCount == before + Dig::kSurpriseMoves; }, 500));
}

TEST_F(ChainedObstacles, AHitDuringALevelCrackLogsAlreadyCrush) {
    BuildBoard(BoardRecord(Rows({{{4, 4}, "O8.H3"}})), GoalTarget::Digging);
    Dig* dig = BlockAt<Dig>(4, 4);
    ASSERT_NE(dig, nullptr);
    Hit(dig);
    // Two frames leave the first crack still playing when the next hit comes. That hit logs the
    // message yet still counts, taking the level from 2 to 1.
    Step(2);
    engine::LogCapture log;
    Hit(dig);
    EXPECT_TRUE(log.Contains("Already crush"));
    EXPECT_EQ(dig->level, 1);
}

}  // namespace
