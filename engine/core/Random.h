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

// The generator of visual effects (particles, shakes). Kept apart from Random so that how an
// effect looks never changes what a seeded game draws.
class EffectRandom {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace engine
