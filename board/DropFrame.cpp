/*
 * Turns a cell's drop direction into board sides through one fixed table, so that fall code can be
 * written for one direction and reused for the others. The six side methods each read one column
 * of the table, and the two step methods pass the resulting side through StepTo to get a world
 * offset.
 */
#include "board/DropFrame.h"

#include <array>

#include "level/QbUtils.h"

namespace {
// Rows by drop direction Down, Right, Left, Up; columns down, up, left, right, down-left, down-right.
constexpr std::array<std::array<Side, 6>, 4> kFrame{{
    {Side::Bottom, Side::Top, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
    {Side::Right, Side::Left, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
    {Side::Left, Side::Right, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
    {Side::Top, Side::Bottom, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
}};

Side Lookup(DropDirection dir, int column) {
    const int row = static_cast<int>(dir);
    // The row is the enum's own number, so the table's row order must match DropDirection; a value
    // outside 0 to 3 gives Null instead of reading past the table.
    if (row < 0 || row >= static_cast<int>(kFrame.size())) return Side::Null;
    return kFrame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

engine::Vector3 StepTo(Side side, float distance) {
    return {static_cast<float>(QbUtils::SideOffsetX(side)) * distance,
            static_cast<float>(QbUtils::SideOffsetY(side)) * distance, 0};
}
}  // namespace

Side DropFrame::Down(DropDirection dir) {
    return Lookup(dir, 0);
}
Side DropFrame::Up(DropDirection dir) {
    return Lookup(dir, 1);
}
Side DropFrame::Left(DropDirection dir) {
    return Lookup(dir, 2);
}
Side DropFrame::Right(DropDirection dir) {
    return Lookup(dir, 3);
}
Side DropFrame::DownLeft(DropDirection dir) {
    return Lookup(dir, 4);
}
Side DropFrame::DownRight(DropDirection dir) {
    return Lookup(dir, 5);
}
engine::Vector3 DropFrame::UpStep(DropDirection dir, float distance) {
    return StepTo(Up(dir), distance);
}
engine::Vector3 DropFrame::DownStep(DropDirection dir, float distance) {
    return StepTo(Down(dir), distance);
}
