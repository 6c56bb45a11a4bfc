// The board owner's shape work: slot moves and the link rebuild, the outline on the corner points,
// group outline sides, the tutorial highlight, rail loops and road gates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Every row is the same string with single spaces between cells, so Rows(2, 3) gives "R R R"
// twice. Records list their rows from the top down, which makes no difference while all rows are
// equal.
std::vector<std::string> Rows(int rows, int columns, const std::string& cell = "R") {
    std::string row;
    for (int x = 0; x < columns; ++x) row += (x ? " " : "") + cell;
    return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

class BoardShape : public testing_support::BoardFixture {
protected:
    // The objects under the slot group whose name is name.
    int CountNamed(const std::string& name) {
        int n = 0;
        for (engine::Transform* t : board().slotGroup->GetComponentsInChildren<engine::Transform>(true))
            n += t->gameObject()->name() == name ? 1 : 0;
        return n;
    }
    // A level of two boards (so the first keeps its exit gate) built from the first.
    void BuildTwoBoards(PacketGameMapData first, GoalTarget goal) {
        auto level = std::make_shared<MapData>();
        level->target = goal;
        level->listBoardData = {MapBoardData(first), MapBoardData(BoardRecord(Rows(9, 9)))};
        Build(level);
    }
};

// The duration is the given time multiplied by the cube root of the distance: 0.3 for one cell,
// about 0.433 for three, and 0.6 for eight, as the cube root of 8 is 2. The slot's x, the lookup
// by cell and the model's slots grid are all expected to change within the call, before a frame is
// stepped.
TEST_F(BoardShape, MoveSlotTakesTheCubeRootOfTheDistanceInCells) {
    BuildBoard(BoardRecord({"R"}));
    Slot* slot = SlotAt(0, 0);
    EXPECT_FLOAT_EQ(board().MoveSlot(0, 0, 1, 0, 0.3f, engine::Ease::OutQuad), 0.3f);
    EXPECT_EQ(SlotAt(1, 0), slot);
    EXPECT_EQ(SlotAt(0, 0), nullptr);
    EXPECT_TRUE(board().boardData->slots[1][0]);
    EXPECT_FALSE(board().boardData->slots[0][0]);
    EXPECT_EQ(slot->x, 1);
    // Each pause outlasts the slide before it (0.3 s here, about 0.43 s for the next), so the
    // following move starts from a slot at rest.
    StepSeconds(0.5f);
    EXPECT_NEAR(board().MoveSlot(1, 0, 4, 0, 0.3f, engine::Ease::OutQuad), 0.3f * std::cbrt(3.0f), 1e-4);
    StepSeconds(0.7f);
    EXPECT_NEAR(board().MoveSlot(4, 0, 4, 8, 0.3f, engine::Ease::OutQuad), 0.6f, 1e-4);
    // No slot on the from cell: nothing moves.
    EXPECT_FLOAT_EQ(board().MoveSlot(0, 0, 2, 0, 0.3f, engine::Ease::OutQuad), 0.3f);
}

// The links are read after RefreshNearSlots, not straight after the move. Going from x 1 to x 2,
// the slot gains the neighbour at x 3, has the gap it left on its left side, and the slot at x 0
// loses its right link as well.
TEST_F(BoardShape, AfterAMoveTheLinksFollowTheNewNeighbours) {
    BuildBoard(BoardRecord({"R R 0 R"}));
    Slot* moved = SlotAt(1, 0);
    board().MoveSlot(1, 0, 2, 0, 0.3f, engine::Ease::OutQuad);
    board().RefreshNearSlots();
    EXPECT_EQ(moved->Item(Side::Right), SlotAt(3, 0));
    EXPECT_EQ(moved->Item(Side::Left), nullptr);
    EXPECT_EQ(SlotAt(0, 0)->Item(Side::Right), nullptr);
}

// Outline types belong to corner points, not to cells. Point (x, y) is the bottom left corner of
// cell (x, y), so the single cell (0,0) owns the points (0,0), (1,0), (0,1) and (1,1), with one
// piece on each.
TEST_F(BoardShape, OneCellGetsFourRoundedCorners) {
    BuildBoard(BoardRecord({"R"}));
    EXPECT_EQ(board().GetOutlineType(0, 0), BoardOutlineType::RoundLB);
    EXPECT_EQ(board().GetOutlineType(1, 0), BoardOutlineType::RoundRB);
    EXPECT_EQ(board().GetOutlineType(0, 1), BoardOutlineType::RoundLT);
    EXPECT_EQ(board().GetOutlineType(1, 1), BoardOutlineType::RoundRT);
    EXPECT_EQ(board().BoardOutlineGroup->transform()->childCount(), 4);
}

TEST_F(BoardShape, AFullBoardHasRoundCornersStraightEdgesAndNothingInside) {
    BuildBoard(BoardRecord(Rows(9, 9)));
    const std::pair<std::pair<int, int>, BoardOutlineType> cases[] = {
        {{0, 0}, BoardOutlineType::RoundLB}, {{9, 0}, BoardOutlineType::RoundRB}, {{0, 9}, BoardOutlineType::RoundLT},
        {{9, 9}, BoardOutlineType::RoundRT}, {{4, 0}, BoardOutlineType::HB},      {{4, 9}, BoardOutlineType::HT},
        {{0, 4}, BoardOutlineType::VL},      {{9, 4}, BoardOutlineType::VR},      {{4, 4}, BoardOutlineType::Null}};
    for (const auto& [point, kind] : cases)
        EXPECT_EQ(board().GetOutlineType(point.first, point.second), kind) << point.first << "," << point.second;
    // A 9 x 9 board has 10 x 10 corner points. Four corners plus eight points along each of the
    // four sides make 4 + 32 = 36 pieces, and the 64 inner points add none.
    EXPECT_EQ(board().BoardOutlineGroup->transform()->childCount(), 36);
    // The straight piece of a bottom point sits on the point itself.
    EXPECT_EQ(CountNamed("BoardOutline_HB"), 8);
}

TEST_F(BoardShape, CellsTouchingAtACornerMeetInOnePiece) {
    // The first string is the top row, so the filled cells are (1,1) and (0,0), and they touch
    // only at point (1,1). Both curves there come from one type; the mirrored board below, with
    // (0,1) and (1,0) filled, gives the other.
    BuildBoard(BoardRecord({"0 R", "R 0"}));
    EXPECT_EQ(board().GetOutlineType(1, 1), BoardOutlineType::LT_RB);
    BuildBoard(BoardRecord({"R 0", "0 R"}));
    EXPECT_EQ(board().GetOutlineType(1, 1), BoardOutlineType::RT_LB);
}

TEST_F(BoardShape, ARoadGateOnTheBottomRowOpensTheBorder) {
    PacketGameMapData record = BoardRecord({"R R R R R R R R R", "0 0 0 0 R 0 0 0 0"});
    // A road is the entry cell, a colon and the exit cell, each written as x then y: entry (4,0),
    // exit (4,8). The entry is the single cell of the bottom row, whose lower corners would
    // otherwise be round.
    record.road = "40:48";
    BuildBoard(record, GoalTarget::Gumtrail);
    EXPECT_EQ(CountNamed("BoardOutline_VL"), 1);
    EXPECT_EQ(CountNamed("BoardOutline_VR"), 1);
    EXPECT_EQ(CountNamed("BoardOutline_RoundLB"), 1);
    // The same shape without a road closes the border again. There are two RoundLB pieces, at
    // points (0,1) and (4,0); with the gate the one at (4,0) becomes a VL, which explains the
    // counts of one and one above.
    BuildBoard(BoardRecord({"R R R R R R R R R", "0 0 0 0 R 0 0 0 0"}));
    EXPECT_EQ(CountNamed("BoardOutline_VL"), 0);
    EXPECT_EQ(CountNamed("BoardOutline_RoundLB"), 2);
}

TEST_F(BoardShape, GroupOutlineSidesFaceOutOfTheGroup) {
    // The grid is indexed [x][y], so the first two cells lie side by side and (0,0) stands alone.
    BoardManager::BoolGrid9 group{};
    group[3][3] = group[4][3] = true;
    group[0][0] = true;
    // The neighbour at x 4 belongs to the group, so bit 2 for the right side is missing and 1 | 4
    // | 8 remains. The cell at x 4 lacks bit 1 for the left side instead. Neighbours beyond the
    // grid count as outside the group, which gives (0,0) all four bits, 15.
    EXPECT_EQ(BoardManager::GetOutlineSideType(group, 3, 3), 1 | 4 | 8);
    EXPECT_EQ(BoardManager::GetOutlineSideType(group, 4, 3), 2 | 4 | 8);
    EXPECT_EQ(BoardManager::GetOutlineSideType(group, 0, 0), 15);
}

TEST_F(BoardShape, ATutorialPairIsFramedBySixPiecesAndACursor) {
    PacketGameMapData record = BoardRecord(Rows(9, 9));
    // The two cells are given as x,y,x,y with the upper one first, yet the pieces below start at
    // the lower cell (3,4). The order of the pair in the record must not affect the frame.
    record.map_param = "Tutorial:3,5,3,4";
    BuildBoard(record);
    ASSERT_TRUE(board().enabledTutorialOutlineEffect);
    ASSERT_EQ(board().objTutorialEffects.size(), 6u);
    const std::pair<std::pair<int, int>, engine::Vector3> pieces[] = {{{3, 4}, {0, -34, 0}}, {{3, 4}, {-34, 0, 0}},
                                                                      {{3, 4}, {34, 0, 0}},  {{3, 5}, {-34, 0, 0}},
                                                                      {{3, 5}, {34, 0, 0}},  {{3, 5}, {0, 34, 0}}};
    // Two cells have eight sides, and the shared edge takes away two, leaving six pieces. Each
    // piece is a child of the cell it borders, 34 from the centre, which is half the 68 pitch of
    // the cells. The order is checked too: lower cell first, then upper.
    for (std::size_t i = 0; i < 6; ++i) {
        engine::Transform* t = board().objTutorialEffects[i]->transform();
        EXPECT_EQ(t->parent(), SlotAt(pieces[i].first.first, pieces[i].first.second)->transform()) << i;
        EXPECT_EQ(t->localPosition(), pieces[i].second) << i;
    }
    ASSERT_TRUE(board().objTutorialGuideCursor);
    EXPECT_EQ(board().objTutorialGuideCursor->transform()->position(),
              board().GetSlotPosition(3, 4) + engine::Vector3(10, 10, 0));

    // A pair side by side starts at its left cell, (4,2), even though the record names (5,2)
    // first.
    record.map_param = "Tutorial:5,2,4,2";
    BuildBoard(record);
    EXPECT_EQ(board().objTutorialEffects[0]->transform()->parent(), SlotAt(4, 2)->transform());
    board().RemoveTutorialOutlineEffect();
    // One frame passes between the removal and the checks, so the cursor has to be gone by the
    // next frame, not within the call.
    Step();
    EXPECT_FALSE(board().objTutorialGuideCursor);
    EXPECT_TRUE(board().objTutorialEffects.empty());

    // The two cells must share an edge. Cells two columns apart and cells touching diagonally both
    // leave the effect off, without pieces or a cursor.
    for (const char* apart : {"Tutorial:1,1,3,1", "Tutorial:1,1,2,2"}) {
        record.map_param = apart;
        BuildBoard(record);
        EXPECT_FALSE(board().enabledTutorialOutlineEffect) << apart;
        EXPECT_TRUE(board().objTutorialEffects.empty()) << apart;
        EXPECT_FALSE(board().objTutorialGuideCursor) << apart;
    }
}

TEST_F(BoardShape, AFourCellLoopHasNoPortal) {
    // The digits after RAIL name the next cell, x then y. The loop runs (0,0), (1,0), (1,1), (0,1)
    // and back to (0,0), so each step goes to a neighbour and no portal is needed.
    BuildBoard(BoardRecord({"R:RAIL00 R:RAIL01", "R:RAIL10 R:RAIL11"}));
    ASSERT_EQ(board().listRailStartSlot.size(), 1u);
    EXPECT_EQ(SlotAt(0, 0)->railNextSlot.get(), SlotAt(1, 0));
    EXPECT_EQ(SlotAt(0, 1)->railNextSlot.get(), SlotAt(0, 0));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_TRUE(SlotAt(x, y)->isRailRoad);
    int portals = 0;
    for (const char* letter : {"R", "O", "Y", "G", "B", "P"}) portals += CountNamed(std::string("EffPotal") + letter);
    EXPECT_EQ(portals, 0);
}

TEST_F(BoardShape, AJumpGetsOnePortalPairOfOneColour) {
    std::string top = "R:RAIL00";
    // Along the top row each cell points to the one on its left, for example x 5 to (4,1), and x 0
    // points down to (0,0).
    for (int x = 1; x < 9; ++x) top += " R:RAIL" + std::to_string(x - 1) + "1";
    // From (0,0) the rail jumps over the seven empty cells to (8,0), which leads up to (8,1) and
    // closes the loop. That is its only step between cells that are not neighbours.
    BuildBoard(BoardRecord({top, "R:RAIL80 0 0 0 0 0 0 0 R:RAIL8102"}));
    ASSERT_EQ(board().listRailStartSlot.size(), 1u);
    int pairs = 0;
    for (const char* letter : {"R", "O", "Y", "G", "B", "P"}) {
        const int n = CountNamed(std::string("EffPotal") + letter);
        // Which colour is chosen is left open. A colour has either no portal or both ends, so a
        // pair split over two colours fails here even though the total would still be two.
        EXPECT_TRUE(n == 0 || n == 2) << letter;
        pairs += n / 2;
    }
    EXPECT_EQ(pairs, 1);
}

TEST_F(BoardShape, AnOpenRailIsLeftOutAndWarns) {
    // The rail leads from (0,0) through (1,0) to (2,0), which names no next cell. The chain
    // therefore gets no start slot, while the two cells that carry rail data stay marked as rail
    // road.
    BuildBoard(BoardRecord({"R:RAIL10 R:RAIL20 R"}));
    EXPECT_TRUE(board().listRailStartSlot.empty());
    EXPECT_TRUE(log->Contains("(2,0) rail next position is null"));
    EXPECT_TRUE(SlotAt(0, 0)->isRailRoad);
    EXPECT_TRUE(SlotAt(1, 0)->isRailRoad);
    EXPECT_FALSE(SlotAt(2, 0)->isRailRoad);
}

// A gate stands one cell pitch, 68, outside the edge of its cell. Its turn follows the edge: 180
// at the bottom, 90 on the left and 0 at the top.
TEST_F(BoardShape, GatesSitOutsideTheEdgeTheirCellLiesOn) {
    PacketGameMapData record = BoardRecord(Rows(9, 9));
    record.road = "40:04";
    BuildTwoBoards(record, GoalTarget::Gumtrail);
    engine::Transform* enter = board().objGumtrailGateEnter->transform();
    EXPECT_EQ(enter->position(), SlotAt(4, 0)->transform()->position() - engine::Vector3(0, 68, 0));
    EXPECT_FLOAT_EQ(enter->localRotationZ(), 180);
    ASSERT_TRUE(board().objGumtrailGateExit);
    engine::Transform* exit = board().objGumtrailGateExit->transform();
    EXPECT_EQ(exit->position(), SlotAt(0, 4)->transform()->position() - engine::Vector3(68, 0, 0));
    EXPECT_FLOAT_EQ(exit->localRotationZ(), 90);
    ASSERT_TRUE(board().objGumtrailGateExitArrow);
    EXPECT_EQ(board().objGumtrailGateExitArrow->transform()->parent(), exit);

    record.road = "48:84";
    BuildTwoBoards(record, GoalTarget::Gumtrail);
    EXPECT_EQ(board().objGumtrailGateEnter->transform()->position(),
              SlotAt(4, 8)->transform()->position() + engine::Vector3(0, 68, 0));
    EXPECT_FLOAT_EQ(board().objGumtrailGateEnter->transform()->localRotationZ(), 0);
}

TEST_F(BoardShape, TheLastBoardHasNoExitGateAndAGateWithoutASlotStaysUnplaced) {
    PacketGameMapData record = BoardRecord(Rows(1, 9));
    record.road = "40:48";
    BuildBoard(record, GoalTarget::Gumtrail);
    EXPECT_FALSE(board().objGumtrailGateExit);
    EXPECT_EQ(board().boardData->gateExitX, -1);
    EXPECT_EQ(board().boardData->gateExitY, -1);

    // The board is a single row at y 0, so the entry cell (4,4) has no slot. The gate object still
    // exists, but it is switched off.
    record.road = "44:08";
    BuildTwoBoards(record, GoalTarget::Gumtrail);
    EXPECT_TRUE(log->Contains("(4,4) road gate has no slot, left unplaced"));
    EXPECT_FALSE(board().objGumtrailGateEnter->activeSelf());
}

TEST_F(BoardShape, AGateFacesTheEdgeOfItsCell) {
    BuildBoard(BoardRecord(Rows(9, 9)));
    // In a corner the bottom or top edge wins over the side edge, as (0,0) and (8,0) show. A cell
    // on no edge, such as (4,4), falls back to Right.
    const std::pair<std::pair<int, int>, Side> cases[] = {{{0, 0}, Side::Bottom}, {{0, 8}, Side::Top},
                                                          {{0, 4}, Side::Left},   {{8, 4}, Side::Right},
                                                          {{4, 4}, Side::Right},  {{8, 0}, Side::Bottom}};
    for (const auto& [cell, side] : cases)
        EXPECT_EQ(board().GetGateDirection(cell.first, cell.second), side) << cell.first << "," << cell.second;
}

}  // namespace
