#pragma once
// PNG files of RGBA8 images (libpng): the window's screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace sdlbackend {

struct RgbaImage {
    int width = 0;
    int height = 0;
    // Rows top first, 4 bytes per pixel: R, G, B, A.
    std::vector<uint8_t> pixels;
};

// Writes `image` as an 8-bit RGBA PNG; false with `error` naming the file on failure.
bool WritePng(const std::string& path, const RgbaImage& image, std::string* error);

// Reads any PNG as 8-bit RGBA; false with `error` naming the file on failure.
bool ReadPng(const std::string& path, RgbaImage* image, std::string* error);

}  // namespace sdlbackend
