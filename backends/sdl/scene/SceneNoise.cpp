/*
 * Fills an RGBA byte image pixel by pixel from an integer hash, with no stored state, so a given
 * size always yields the same image. Two channels sum octaves of smoothed lattice noise; a third
 * takes the raw hash.
 */
#include "backends/sdl/scene/SceneNoise.h"

#include <cmath>

namespace sdlbackend {

namespace {

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic makes overflow wrap instead of being undefined.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Smooth(float t) {
    // Slope is zero at 0 and 1, so neighbouring cells meet without a crease.
    return t * t * (3 - 2 * t);
}

// Value noise over a lattice of `period` cells that wraps around.
float Noise(float x, float y, int period, int seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = Smooth(x - float(x0)), fy = Smooth(y - float(y0));
    auto at = [&](int i, int j) {
        // Wraps the right edge onto the left: with period 4, i = 4 reads column 0. Adding period
        // keeps negative remainders in range.
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

float Fbm(float u, float v, int basePeriod, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    // Doubling keeps the period whole, so every octave tiles.
    for (int octave = 0, period = basePeriod; octave < 5; ++octave, period *= 2) {
        sum += amp * Noise(u * float(period), v * float(period), period, seed + octave);
        norm += amp;
        amp *= 0.5f;
    }
    // Dividing by the summed weights, 0.96875, keeps the result within 0..1 for the byte casts.
    return sum / norm;
}

}  // namespace

std::vector<uint8_t> BuildNoiseImage(int size) {
    std::vector<uint8_t> image(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            uint8_t* p = &image[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = uint8_t(255.0f * Fbm(u, v, 4, 11));
            p[1] = uint8_t(255.0f * Fbm(u, v, 6, 29));
            p[2] = uint8_t(255.0f * Hash(x / 4, y / 4, 5));
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace sdlbackend
