#pragma once
// Where the editor's moving and rotating group buttons can be pressed for the chosen settings, and
// the press itself: a free button places a group on the current board when it fits, a button
// holding a group removes it. A moving group's button is its top-left cell (the group extends
// right and down); a rotating group turns around an inner cell (odd sizes) or an inner grid point
// (even sizes), grid point (x, y) being the corner shared by cells x - 1..x by y - 1..y.
#include "level/BoardGrid.h"
#include "level/MovingDirection.h"

class MapBoardData;

namespace oxbrite::gt::maptool {

class GroupButtonMap {
public:
    // The grid points 0..9 each way (1..8 have buttons).
    using PointGrid = std::array<std::array<bool, kBoardSize + 1>, kBoardSize + 1>;

    struct Moving {
        MovingDirection direction = MovingDirection::None;
        int width = 1;
        int height = 1;
        int count = 2;
    };
    struct Rotating {
        int size = 2;
        bool clockwise = true;
    };
    struct RotationButtons {
        BoardGrid<bool> cells;
        PointGrid grid{};
    };

    // Per cell: its moving button can be pressed.
    static BoardGrid<bool> MovingPressable(const MapBoardData& board, const Moving& settings);
    // Per inner cell and inner grid point: its rotating button can be pressed.
    static RotationButtons RotationPressable(const MapBoardData& board, int size);

    // A press of the moving button of (x, y); false when nothing changed (a group that does not fit).
    static bool PressMoving(MapBoardData& board, int x, int y, const Moving& settings);
    static bool PressRotation(MapBoardData& board, bool grid, int x, int y, const Rotating& settings);
};

}  // namespace oxbrite::gt::maptool
