#pragma once
// An unordered pair of piece kinds: the key of the combination table.
#include <cstddef>
#include <functional>

#include "level/ChipType.h"

class BombPair {
public:
    ChipType a = ChipType::None;
    ChipType b = ChipType::None;

    BombPair() = default;
    BombPair(ChipType first, ChipType second) : a(first), b(second) {}

    bool operator==(const BombPair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
};

template <>
struct std::hash<BombPair> {
    std::size_t operator()(const BombPair& p) const noexcept {
        return static_cast<std::size_t>(static_cast<int>(p.a)) + static_cast<std::size_t>(static_cast<int>(p.b));
    }
};
