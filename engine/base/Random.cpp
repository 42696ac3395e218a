/*
 * Draws the run's random numbers from one generator shared by the whole process. Seed restarts it,
 * and later draws advance it, so a run repeats only if the draws come in the same order too.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
uint64_t g_seed = 1;
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(g_seed);
    return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    Generator().seed(seed);
}

uint64_t Random::CurrentSeed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Random::Engine() { return Generator(); }

}  // namespace engine
