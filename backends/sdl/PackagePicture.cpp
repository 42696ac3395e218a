/*
 * Renders one image of the UI packages to a PNG: the item is looked up by its address, rasterized
 * to RGBA pixels and handed to WritePng, whose result and error text go straight back to the
 * caller.
 */
#include "backends/sdl/PackagePicture.h"

#include <algorithm>

#include "backends/sdl/PngFile.h"
#include "engine/ui/Package.h"
#include "engine/ui/Raster.h"

namespace sdlbackend {

bool WritePackagePicture(const std::string& address, const std::string& path, std::string* error) {
    const engine::ui::ImageItem* item = engine::ui::FindImageItem(address);
    if (!item) {
        *error = "no image of the UI packages is at " + address;
        return false;
    }
    // The longer side sets the scale, and must be above zero because it is the divisor below: a
    // 256x128 shape is drawn at 512 / 256 = 2.
    const float side = std::max(item->shape.width, item->shape.height);
    if (side <= 0) {
        *error = "the image at " + address + " has no size";
        return false;
    }
    RgbaImage image;
    image.pixels = engine::ui::RasterizeShape(item->shape, static_cast<float>(kPicturePixels) / side, &image.width,
                                              &image.height);
    return WritePng(path, image, error);
}

}  // namespace sdlbackend
