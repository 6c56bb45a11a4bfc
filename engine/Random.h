#pragma once
// The one seedable uniform generator every game draw goes through.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
