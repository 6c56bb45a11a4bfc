#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(0u);
    return generator;
}
std::mt19937& EffectGenerator() {
    static std::mt19937 generator(0x9E3779B9u);
    return generator;
}

// 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
float UnitFloat(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(Generator()());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    // A reversed range draws from (max, min], as the engine the game was written for does.
    const bool reversed = maxExclusive < minInclusive;
    const std::int64_t lo = reversed ? std::int64_t(maxExclusive) + 1 : minInclusive;
    const std::uint64_t span = reversed ? std::uint64_t(std::int64_t(minInclusive) - maxExclusive)
                                        : std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely (and independent of the library's distributions).
    const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
    std::uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(lo + std::int64_t(r % span));
}

float Random::value() {
    return UnitFloat(NextUInt());
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

void EffectRandom::InitState(std::uint32_t seed) {
    EffectGenerator().seed(seed ^ 0x9E3779B9u);
}

int EffectRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(EffectGenerator()() % span);
}

float EffectRandom::value() {
    return UnitFloat(static_cast<std::uint32_t>(EffectGenerator()()));
}

float EffectRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
