#pragma once
// GL renderer of the UI: submits the toolkit's draw list with OpenGL 3.3 core.
//
// Per frame: one upload of the vertices and indices, then one glDrawElements per
// command with its texture and its clip rectangle as scissor box. Textures mirror the
// toolkit's TextureStore: uploaded when first seen or when their version changes,
// deleted when the store no longer has them. Alpha8 textures are sampled as white
// with the coverage as alpha (a texture swizzle), so text takes the vertex colour.
// Blending is straight alpha; commands of opaque colour only (the white texture, every
// vertex at full alpha) are drawn without it, and commands on the white texture use a
// shader that does not sample it. Needs a current GL context (see Window).
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "backends/sdl/ViewMapping.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextureStore.h"

namespace sdlbackend {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Starts a frame: the viewport covers the drawable, cleared to `clearRgba` (0xAABBGGRR).
    void BeginFrame(const ViewMapping& view, uint32_t clearRgba);
    // Draws `list` over what is there, its textures mirrored from `store`.
    void DrawUi(const engine::ui::DrawList& list, const engine::ui::TextureStore& store);

    // Textures currently on the GPU, the white one included.
    size_t TextureCount() const { return textures_.size() + 1; }

private:
    struct GpuTexture {
        unsigned name = 0;
        uint64_t version = 0;
        bool seen = false;
    };
    void SyncTextures(const engine::ui::TextureStore& store);
    void Upload(const engine::ui::Texture& texture, GpuTexture& gpu);
    unsigned TextureFor(uint32_t id) const;

    ViewMapping view_;
    struct Program {
        unsigned name = 0;
        int viewport = -1;
    };
    Program textured_;  // colour × texture
    Program colour_;    // colour alone, for the white texture

    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    unsigned white_ = 0;
    std::unordered_map<uint32_t, GpuTexture> textures_;
};

}  // namespace sdlbackend
