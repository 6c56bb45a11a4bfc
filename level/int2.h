#pragma once
// An integer pair of the level data, x then y.

struct int2 {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const int2&) const = default;
};
