/*
 * Moves RGBA8 images between memory and PNG files with libpng's simplified API. Writing fills a
 * temporary file beside the target and renames it into place only once the data is written and
 * closed, so a failed write leaves an earlier file at that path as it was. Reading has libpng
 * convert the file's own format to RGBA.
 */
#include "backends/sdl/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace sdlbackend {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const RgbaImage& image, std::string* error) {
    // libpng gets only a pointer to the pixels, so their number is checked here: a 2x3 image needs
    // exactly 2 * 3 * 4 = 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        *error = "cannot write " + path + ": the image is empty or its pixels do not match its size";
        return false;
    }
    const std::string temp = path + ".tmp";
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_stdio(&png, file.get(), 0, image.pixels.data(), 0, nullptr) != 0;
    // fclose flushes buffered data and can itself fail, so its result counts as part of the write;
    // release() keeps the File from closing it a second time.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        *error = "cannot write " + path + ": " + (written ? std::string(std::strerror(errno)) : png.message);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, RgbaImage* image, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        *error = "cannot read " + path + ": " + png.message;
        return false;
    }
    // The format must be set between the begin and finish calls: it decides both PNG_IMAGE_SIZE
    // and the conversion.
    png.format = PNG_FORMAT_RGBA;
    image->width = static_cast<int>(png.width);
    image->height = static_cast<int>(png.height);
    image->pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        *error = "cannot read " + path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace sdlbackend
