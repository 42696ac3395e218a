#pragma once
// The scene's tiling noise image, made once: red a land pattern, green a cloud pattern
// (fractal value noise, seamless at the edges), blue one value per 4x4 cell for panels.
#include <cstdint>
#include <vector>

namespace sdlbackend {

// A `size` x `size` RGBA image (size a power of two, at least 32).
std::vector<uint8_t> BuildNoiseImage(int size);

}  // namespace sdlbackend
