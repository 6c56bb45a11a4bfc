#pragma once
// One layer of a board: a value per cell of the 9 x 9 grid, indexed [x][y]
// (x the column from the left, y the row from the bottom).
#include <array>

inline constexpr int kBoardSize = 9;

template <typename T>
using BoardGrid = std::array<std::array<T, kBoardSize>, kBoardSize>;

template <typename T>
BoardGrid<T> MakeBoardGrid(const T& value) {
    BoardGrid<T> grid;
    for (auto& column : grid) column.fill(value);
    return grid;
}
