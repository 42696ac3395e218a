#pragma once
// Draw list: what the UI toolkit hands the renderer every frame.
//
// The toolkit builds it on the CPU (headless too, so tests and benchmarks see
// the same output as a window); a renderer only uploads and submits it. Each
// command draws `indexCount` indices of `indices` starting at `indexOffset`,
// with one texture and one clip rectangle. Coordinates are pixels of the root
// container, origin top-left, y down. Colours are straight (not premultiplied)
// RGBA packed as 0xAABBGGRR, so the bytes in memory read R, G, B, A.
#include <cstdint>
#include <vector>

namespace engine::ui {

struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint32_t rgba = 0xFFFFFFFFu;
};

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct DrawCommand {
    // A texture id of the TextureStore; 0 is a 1×1 opaque white texture.
    uint32_t texture = 0;
    ClipRect clip;
    uint32_t indexOffset = 0;
    uint32_t indexCount = 0;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Fills the whole frame before any command (the clear colour), 0xAABBGGRR.
    uint32_t clearRgba = 0xFF1C0F0Au;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine::ui
