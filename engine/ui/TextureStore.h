#pragma once
// Texture store: CPU-side images the draw list refers to by id.
//
// The toolkit owns the pixels (images from the UI package, the glyph atlas);
// a renderer mirrors each texture on the GPU and uploads it again whenever
// its `version` changes. Id 0 is reserved for the white texture and is never
// stored. Pixels are RGBA8 rows, top row first (`Format::Rgba8`) or one
// coverage byte per pixel (`Format::Alpha8`, drawn as white with that alpha).
#include <cstdint>
#include <vector>

namespace engine::ui {

struct Texture {
    enum class Format { Rgba8, Alpha8 };
    uint32_t id = 0;
    int width = 0;
    int height = 0;
    Format format = Format::Rgba8;
    std::vector<uint8_t> pixels;
    // Raised on every change of size or pixels.
    uint64_t version = 0;
    // Scaled with linear filtering (true) or nearest (false).
    bool smooth = true;
};

class TextureStore {
public:
    virtual ~TextureStore() = default;
    // Every texture currently stored, for a renderer to mirror.
    virtual void ForEach(void (*visit)(const Texture&, void* context), void* context) const = 0;
    virtual const Texture* Find(uint32_t id) const = 0;
};

}  // namespace engine::ui
