#pragma once
// The toolkit's texture store: package images and the glyph atlas. One per process
// (UiTextures), shared by every root. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/ui/TextureStore.h"

namespace engine::ui {

class TextureSet final : public TextureStore {
public:
    void ForEach(void (*visit)(const Texture&, void* context), void* context) const override;
    const Texture* Find(uint32_t id) const override;
    // Stores `texture` under a new id (never 0) and returns the id.
    uint32_t Add(Texture texture);
    // The texture to change in place; call Touch after changing it.
    Texture* Mutable(uint32_t id);
    void Touch(uint32_t id);
    void Remove(uint32_t id);
    size_t Count() const { return textures_.size(); }

private:
    std::map<uint32_t, Texture> textures_;
    uint32_t next_ = 1;
};

TextureSet& UiTextures();

}  // namespace engine::ui
