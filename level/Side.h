#pragma once
#include "engine/core/EnumNames.h"

// A neighbour direction on the board; Top is row +1 (row 0 is the bottom row), Right is column +1.
ENGINE_ENUM(Side, int, Null = 0, Top = 1, Bottom = 2, Right = 3, Left = 4, TopRight = 5, TopLeft = 6, BottomRight = 7,
            BottomLeft = 8)

#include <array>
#include <cstddef>

// A value for each side, looked up by the side's number: the neighbour links and walls of a cell,
// set and read many times in every board build. A side never written reads as a fresh value.
template <typename T>
class SideMap {
public:
    T& operator[](Side side) { return values_[Index(side)]; }
    const T& operator[](Side side) const { return values_[Index(side)]; }
    const T& at(Side side) const { return values_[Index(side)]; }

private:
    static constexpr std::size_t kCount = 9;
    static std::size_t Index(Side side) {
        const auto i = static_cast<std::size_t>(side);
        return i < kCount ? i : 0;
    }
    std::array<T, kCount> values_{};
};
