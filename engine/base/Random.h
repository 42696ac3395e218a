#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The run's one random source. Seeding it reproduces every draw of a run.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static std::mt19937_64& Engine();
};

}  // namespace engine
