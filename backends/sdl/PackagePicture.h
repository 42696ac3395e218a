#pragma once
// A picture of the registered UI packages written as a PNG file (the share of a picture).
#include <string>

namespace sdlbackend {

// Pixels of the picture's longer side in the file.
inline constexpr int kPicturePixels = 512;

// Draws the image item at `address` (a package address or item name) and writes it to
// `path`; false with `error` when no registered package has such an image, or the file
// cannot be written.
bool WritePackagePicture(const std::string& address, const std::string& path, std::string* error);

}  // namespace sdlbackend
