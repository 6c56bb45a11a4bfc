/*
 * Works out which moving and rotating group buttons can be pressed, and carries out a press on the
 * board. It keeps no state: each call reads the groups listed on the board it is given, marks the
 * places they cover in a fresh grid, and tests the chosen shape against those marks at each button
 * position. The press methods take the removal path first and ask the same maps before they add a
 * group, so a press and the shown buttons follow one rule.
 */
#include "editor/GroupButtonMap.h"

#include <algorithm>

#include "level/MapBoardData.h"

namespace oxbrite::gt::maptool {
namespace {
bool OnBoard(int x, int y) {
    return x >= 0 && y >= 0 && x < kBoardSize && y < kBoardSize;
}

const MapDataMovingSlot* MovingAt(const MapBoardData& board, int x, int y) {
    for (const MapDataMovingSlot& group : board.listMovingSlot)
        if (group.startX == x && group.startY == y) return &group;
    return nullptr;
}

const MapDataRotationSlot* RotationAt(const MapBoardData& board, bool grid, int x, int y) {
    for (const MapDataRotationSlot& group : board.listRotationSlot)
        if (group.isGrid == grid && group.centerX == x && group.centerY == y) return &group;
    return nullptr;
}

// Marks x0..x1 by y0..y1 taken, whatever lies on the map.
template <typename Grid>
void Take(Grid& taken, int x0, int x1, int y0, int y1) {
    // The size comes from the grid itself, so the same clamping serves the cell grid and the point
    // grid, which is one larger each way. Both ends of each range are included.
    const int size = static_cast<int>(taken.size());
    for (int x = std::max(x0, 0); x <= std::min(x1, size - 1); ++x)
        for (int y = std::max(y0, 0); y <= std::min(y1, size - 1); ++y) taken[x][y] = true;
}
}  // namespace

BoardGrid<bool> GroupButtonMap::MovingPressable(const MapBoardData& board, const Moving& settings) {
    BoardGrid<bool> taken = MakeBoardGrid(false);
    // The start cell is the top-left one and y grows upwards, so the rows run down from startY. A
    // 2 by 3 group at (4, 5) covers x 4..5 and y 3..5.
    for (const MapDataMovingSlot& group : board.listMovingSlot)
        Take(taken, group.startX, group.startX + group.width - 1, group.startY - group.height + 1, group.startY);
    const int n = settings.count;
    int dx = 0, dy = 0;
    switch (settings.direction) {
        case MovingDirection::Right:
            dx = n;
            break;
        case MovingDirection::Up:
            dy = n;
            break;
        case MovingDirection::Left:
            dx = -n;
            break;
        case MovingDirection::Down:
            dy = -n;
            break;
        default:
            break;
    }
    BoardGrid<bool> pressable = MakeBoardGrid(false);
    for (int px = 0; px < kBoardSize; ++px)
        for (int py = 0; py < kBoardSize; ++py) {
            // A start cell stays pressable whatever the settings are, since pressing it removes
            // the group.
            if (MovingAt(board, px, py)) {
                pressable[px][py] = true;
                continue;
            }
            // A cell covered by a group that starts elsewhere can neither remove that group nor
            // start a new one.
            if (taken[px][py]) continue;
            bool fits = true;
            for (int x = px; fits && x <= px + settings.width - 1; ++x)
                for (int y = py - settings.height + 1; fits && y <= py; ++y)
                    fits = OnBoard(x, y) && !taken[x][y] && OnBoard(x + dx, y + dy);
            pressable[px][py] = fits;
        }
    return pressable;
}

GroupButtonMap::RotationButtons GroupButtonMap::RotationPressable(const MapBoardData& board, int size) {
    BoardGrid<bool> cellTaken = MakeBoardGrid(false);
    PointGrid gridTaken{};
    for (const MapDataRotationSlot& group : board.listRotationSlot) {
        // Each group is marked in both grids, so odd and even groups block each other. Size 3 at
        // cell (4, 4) takes cells 3..5 and points 3..6; size 2 at point (4, 4) takes cells 3..4
        // and points 3..5.
        const int c = group.centerX, r = group.centerY, half = group.size / 2;
        if (!group.isGrid) {
            Take(cellTaken, c - half, c + half, r - half, r + half);
            Take(gridTaken, c - half, c + half + 1, r - half, r + half + 1);
        } else {
            Take(cellTaken, c - half, c + half - 1, r - half, r + half - 1);
            Take(gridTaken, c - half, c + half, r - half, r + half);
        }
    }
    RotationButtons pressable{MakeBoardGrid(false), {}};
    const int h = size / 2;
    // Cell buttons sit on the inner cells 1..7, grid buttons on the inner points 1..8.
    for (int cx = 1; cx <= kBoardSize - 2; ++cx)
        for (int cy = 1; cy <= kBoardSize - 2; ++cy) {
            if (RotationAt(board, false, cx, cy)) {
                pressable.cells[cx][cy] = true;
                continue;
            }
            // An even size has no middle cell, so here it leaves just the existing groups
            // pressable; the grid loop does the reverse for odd sizes.
            if (size % 2 == 0 || cellTaken[cx][cy]) continue;
            bool fits = true;
            for (int x = cx - h; fits && x <= cx + h; ++x)
                for (int y = cy - h; fits && y <= cy + h; ++y) fits = OnBoard(x, y) && !cellTaken[x][y];
            pressable.cells[cx][cy] = fits;
        }
    for (int gx = 1; gx <= kBoardSize - 1; ++gx)
        for (int gy = 1; gy <= kBoardSize - 1; ++gy) {
            if (RotationAt(board, true, gx, gy)) {
                pressable.grid[gx][gy] = true;
                continue;
            }
            if (size % 2 != 0 || gridTaken[gx][gy]) continue;
            bool fits = true;
            // Only the points strictly inside the new group are tested, so two groups may share an
            // edge without overlapping. With size 2 at (4, 4) on the board, points 3..5 are taken:
            // (6, 4) still fits, (5, 4) does not.
            for (int x = gx - h + 1; fits && x <= gx + h - 1; ++x)
                for (int y = gy - h + 1; fits && y <= gy + h - 1; ++y)
                    fits = x - 1 >= 0 && y - 1 >= 0 && x <= kBoardSize - 1 && y <= kBoardSize - 1 && !gridTaken[x][y];
            pressable.grid[gx][gy] = fits;
        }
    return pressable;
}

bool GroupButtonMap::PressMoving(MapBoardData& board, int x, int y, const Moving& settings) {
    if (!OnBoard(x, y)) return false;
    if (MovingAt(board, x, y)) {
        board.RemoveMovingSlot(x, y);
        return true;
    }
    if (!MovingPressable(board, settings)[x][y]) return false;
    board.AddMovingSlot(x, y, settings.direction, settings.width, settings.height, settings.count);
    return true;
}

bool GroupButtonMap::PressRotation(MapBoardData& board, bool grid, int x, int y, const Rotating& settings) {
    // The last button is cell 7 or point 8. Checking this first also keeps the lookups below
    // inside their grids.
    if (x < 1 || y < 1 || x > kBoardSize - (grid ? 1 : 2) || y > kBoardSize - (grid ? 1 : 2)) return false;
    if (RotationAt(board, grid, x, y)) {
        board.RemoveRotationSlot(x, y);
        return true;
    }
    const RotationButtons pressable = RotationPressable(board, settings.size);
    if (!(grid ? pressable.grid[x][y] : pressable.cells[x][y])) return false;
    board.AddRotationSlot(grid, x, y, settings.size, settings.clockwise);
    return true;
}

}  // namespace oxbrite::gt::maptool
