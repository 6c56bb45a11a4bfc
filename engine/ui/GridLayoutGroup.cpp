/*
 * Measures and places a grid of equal cells. Total reports the room wanted on one axis, and
 * SetLayout turns each child's index into a column and row and writes its position and size. Both
 * take their counts from the same constraint settings. The height of a flexible grid depends on
 * the current width, so the width has to be settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, so 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

// One spacing is added because n cells have n - 1 gaps: 320 units with cells of 100 and spacing 10
// give 330 / 110 = 3. The small extra keeps rounding error from losing a cell that fits exactly.
int FitCount(float space, float pad, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space - pad + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

float GridLayoutGroup::Total(int axis, bool preferred) const {
    const int count = static_cast<int>(rectChildren().size());
    int cells = 1;
    // A flexible grid needs one column but prefers a nearly square shape: 10 children give
    // ceil(3.16) = 4 columns.
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount)
            cells = constraintCount_;
        else if (constraint_ == Constraint::FixedRowCount)
            cells = CeilDiv(count, constraintCount_);
        else
            cells = preferred ? std::max(1, static_cast<int>(std::ceil(std::sqrt(float(count))))) : 1;
        return padding().horizontal() + (cellSize_.x + spacing_.x) * cells - spacing_.x;
    }
    if (constraint_ == Constraint::FixedColumnCount) {
        cells = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cells = constraintCount_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0;
        const int perRow = FitCount(width, float(padding().horizontal()), cellSize_.x, spacing_.x);
        cells = CeilDiv(count, perRow);
    }
    return padding().vertical() + (cellSize_.y + spacing_.y) * cells - spacing_.y;
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Rect r = rt->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = FitCount(r.width, float(padding().horizontal()), cellSize_.x, spacing_.x);
        cellsY = FitCount(r.height, float(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // The low bit of the corner means right and the next one means lower, so LowerLeft (2) flips
    // only y.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        // Only cells in use count, so alignment sees the real block: 4 children with room for 6 by
        // 3 use 4 by 1.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        // Mirrors within the used cells: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine
