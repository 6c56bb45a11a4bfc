#pragma once
// A board cell as a value: the key of the generator drop tables. Stored y first, then x,
// so tables ordered by it list cells row by row from the bottom, as the board text does.
#include <compare>
#include <cstddef>
#include <functional>

struct BoardPosition {
    int y = 0;
    int x = 0;

    constexpr BoardPosition() = default;
    constexpr BoardPosition(int x_, int y_) : y(y_), x(x_) {}

    constexpr auto operator<=>(const BoardPosition&) const = default;
};

template <>
struct std::hash<BoardPosition> {
    std::size_t operator()(const BoardPosition& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.y) << 32) ^ static_cast<unsigned int>(p.x));
    }
};
