/*
 * Builds boards from rows of text and checks which links between neighbouring cells are cut by
 * walls and tunnels, and which marks drop walls leave. CutLinks reads the result off the built
 * board by comparing each cell's links with its neighbours by position, and Describe turns such a
 * set into text that a failed check can print. The segment and tunnel cases use a full board,
 * where the tested cell has a neighbour on every side; the cases about absent cells use small
 * boards. Walls and tunnels are also refreshed a second time after the build, to show that
 * repeating it changes nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// A link of a cell toward a side.
using Link = std::tuple<int, int, Side>;

class Walls : public testing_support::BoardFixture {
protected:
    // A full 9 x 9 board of plain pieces, with extra tokens on some cells.
    static PacketGameMapData FullBoard(const std::vector<std::pair<std::pair<int, int>, std::string>>& tokens) {
        std::vector<std::string> rows;
        // Rows are passed from the top down, so y starts at 8.
        for (int y = 8; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < 9; ++x) {
                // The two kinds alternate like a chessboard, so no straight neighbours are equal
                // and the board holds no line to match. (3, 4) has the odd sum 7 and gets N1, (4,
                // 4) gets N2.
                std::string cell = (x + y) % 2 ? "N1" : "N2";
                // Each token for this cell is appended after a colon: WV on (3, 4) gives "N1:WV".
                for (const auto& [at, token] : tokens)
                    if (at.first == x && at.second == y) cell += ":" + token;
                row += (x ? " " : "") + cell;
            }
            rows.push_back(row);
        }
        return BoardRecord(rows);
    }

    // Every link that is missing although both cells are on the board.
    std::set<Link> CutLinks() {
        std::set<Link> cut;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                const Slot* slot = SlotAt(x, y);
                if (!slot) continue;
                for (Side side : QbUtils::allSides) {
                    const Slot* expected = board().GetNearSlot(x, y, side);
                    const Slot* linked = slot->Item(side);
                    // A side that leads off the board has no expected neighbour and does not count
                    // as cut.
                    if (expected && !linked) cut.insert({x, y, side});
                    // A link that exists has to lead to the neighbour on that side; where there is
                    // no neighbour, any link at all fails.
                    EXPECT_TRUE(!linked || linked == expected) << x << "," << y << " " << engine::EnumName(side);
                }
            }
        return cut;
    }

    static std::string Describe(const std::set<Link>& links) {
        // The set is ordered, so equal sets give equal text, and an empty set gives an empty
        // string.
        std::string text;
        for (const auto& [x, y, side] : links)
            text += std::to_string(x) + "," + std::to_string(y) + ":" + engine::EnumName(side) + " ";
        return text;
    }
};

// One segment marked on cell (3, 4), with the wall object it should make and the links it should
// cut. The cut links are listed from both ends, so three broken connections make six entries.
struct WallCase {
    const char* what;
    const char* token;
    const char* objectName;
    // Relative to the marked cell: 34 is half of a 68-unit cell, which puts the wall on the border
    // to the right or above.
    engine::Vector3 localPosition;
    float rotation;
    std::set<Link> cut;
};

// The straight link and the two diagonals across the segment are cut both ways; the two
// diagonals that only touch its end stay.
TEST_F(Walls, ASegmentCutsTheStraightLinkAndTheTwoDiagonalsAcrossItEvenWhenAppliedTwice) {
    // The cut diagonals meet in one cell. For the vertical wall that is (4, 4), reached from (3,
    // 5) and (3, 3), while the diagonals from (3, 4), such as the one to (4, 5), stay. For the
    // horizontal wall it is (3, 4), reached from (2, 5) and (4, 5).
    const WallCase cases[] = {
        {"a vertical wall between (3, 4) and (4, 4)",
         "WV",
         "WallV_3x4",
         {34, 0, 0},
         0,
         {{3, 4, Side::Right},
          {4, 4, Side::Left},
          {3, 5, Side::BottomRight},
          {4, 4, Side::TopLeft},
          {3, 3, Side::TopRight},
          {4, 4, Side::BottomLeft}}},
        {"a horizontal wall between (3, 4) and (3, 5)",
         "WH",
         "WallH_3x4",
         {0, 34, 0},
         -90,
         {{3, 4, Side::Top},
          {3, 5, Side::Bottom},
          {2, 5, Side::BottomRight},
          {3, 4, Side::TopLeft},
          {4, 5, Side::BottomLeft},
          {3, 4, Side::TopRight}}},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        BuildBoard(FullBoard({{{3, 4}, c.token}}));
        EXPECT_EQ(Describe(CutLinks()), Describe(c.cut));
        ASSERT_EQ(board().listWall.size(), 1u);
        Wall* wall = board().listWall[0].get();
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->gameObject()->name(), c.objectName);
        EXPECT_EQ(wall->transform()->parent(), SlotAt(3, 4)->transform());
        EXPECT_EQ(wall->transform()->localPosition(), c.localPosition);
        // Both angles are brought into one turn first, so that -90 and 270 compare as equal.
        EXPECT_FLOAT_EQ(std::fmod(wall->transform()->localRotationZ() + 360, 360), std::fmod(c.rotation + 360, 360));
        board().RefreshWall();
        EXPECT_EQ(Describe(CutLinks()), Describe(c.cut)) << "applied again";
        Step();
        // The entry is read again after a frame, because a wall that was removed would show as
        // null only then, as in the next test.
        EXPECT_NE(board().listWall[0].get(), nullptr);
    }
}

TEST_F(Walls, AWallMarkByAnAbsentCellMakesNoWallAndItsSegmentGoes) {
    // WH stands on (0, 1), which has no row above it, and WV on (0, 0), beside the absent (1, 0).
    BuildBoard(BoardRecord({"N1:WH N2", "N2:WV 0"}));
    EXPECT_EQ(Describe(CutLinks()), "");
    ASSERT_EQ(board().listWall.size(), 2u) << "vertical (0, 0), horizontal (0, 1)";
    // Right after the build the list still has both entries; the frame lets the removal of their
    // objects take effect.
    Step();
    for (const auto& wall : board().listWall) EXPECT_EQ(wall.get(), nullptr);
}

TEST_F(Walls, DropWallMarksStayOnlyBetweenTwoPresentCells) {
    BuildBoard(BoardRecord({"N1 N2 N3", "N2 N3 N1", "N3 N1 0"}));
    // A reference, not a copy: the marks are set in the board's own model after the build, and the
    // changes GenerateDropWalls makes to it are read back below.
    MapBoardData& model = *board().boardData;
    model.dropWallsH[0][0] = true;  // (0, 0) under (0, 1)
    model.dropWallsV[0][0] = true;  // (0, 0) beside (1, 0)
    model.dropWallsH[1][2] = true;  // the top row: nothing above
    model.dropWallsV[2][1] = true;  // the right column: nothing beside
    model.dropWallsV[1][0] = true;  // beside the absent (2, 0)
    board().GenerateDropWalls();
    // A kept mark shows on both cells it separates, each on the side facing the other.
    EXPECT_TRUE(SlotAt(0, 0)->dropWallMask[Side::Top]);
    EXPECT_TRUE(SlotAt(0, 1)->dropWallMask[Side::Bottom]);
    EXPECT_TRUE(SlotAt(0, 0)->dropWallMask[Side::Right]);
    EXPECT_TRUE(SlotAt(1, 0)->dropWallMask[Side::Left]);
    EXPECT_EQ(SlotAt(0, 1)->Item(Side::Bottom), SlotAt(0, 0)) << "a drop wall keeps the link";
    EXPECT_TRUE(model.dropWallsH[0][0]);
    EXPECT_TRUE(model.dropWallsV[0][0]);
    // Marks without a second cell are cleared from the model too, not just left out of the masks.
    EXPECT_FALSE(model.dropWallsH[1][2]);
    EXPECT_FALSE(model.dropWallsV[2][1]);
    EXPECT_FALSE(model.dropWallsV[1][0]);
    EXPECT_FALSE(SlotAt(1, 2)->dropWallMask[Side::Top]);
    EXPECT_FALSE(SlotAt(1, 0)->dropWallMask[Side::Right]);
}

struct TunnelCase {
    int kind;
    std::set<Side> open;
    const char* tube;
};

// A tunnel cell is linked only through its open straight sides; its diagonals never link.
TEST_F(Walls, ATunnelIsPassedOnlyThroughItsOpenSides) {
    const TunnelCase cases[] = {
        {1, {Side::Left, Side::Right}, "Tunnel1"},
        {2, {Side::Top, Side::Bottom}, "Tunnel2"},
        {3, {Side::Left, Side::Bottom}, "Tunnel3"},
        {4, {Side::Right, Side::Bottom}, "Tunnel4"},
        {5, {Side::Top, Side::Right}, "Tunnel5"},
        {6, {Side::Top, Side::Left}, "Tunnel6"},
        {7, {Side::Top, Side::Bottom, Side::Right, Side::Left}, "TunnelOpen"},
    };
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.kind);
        BuildBoard(FullBoard({{{4, 4}, "TN" + std::to_string(c.kind)}}));
        const Slot* tunnel = SlotAt(4, 4);
        for (Side side : QbUtils::allSides) {
            const bool open = c.open.count(side) > 0;
            const Slot* near = board().GetNearSlot(4, 4, side);
            // All eight neighbours of (4, 4) exist, so `near` is never null here. Each link is
            // checked from both ends: for kind 1 the left cell links back through its Right side,
            // while Top is null in both directions.
            EXPECT_EQ(tunnel->Item(side), open ? near : nullptr) << engine::EnumName(side);
            EXPECT_EQ(near->Item(QbUtils::MirrorSide(side)), open ? tunnel : nullptr) << engine::EnumName(side);
        }
        EXPECT_NE(tunnel->transform()->Find(c.tube), nullptr);
        board().RefreshTunnelWall();
        int tubes = 0;
        // Counts direct children by name, since a lookup by name would not reveal a duplicate.
        for (int i = 0; i < tunnel->transform()->childCount(); ++i)
            tubes += tunnel->transform()->GetChild(i)->gameObject()->name() == c.tube;
        EXPECT_EQ(tubes, 1) << "refreshing makes no second tube";
    }
}

}  // namespace
