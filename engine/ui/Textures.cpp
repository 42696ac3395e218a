/*
 * Keeps the textures in a map under ids that count up from 1, so Remove does not free an id for
 * reuse. A version starts at 1 in Add and rises in Touch, which is how a renderer learns that
 * pixels changed.
 */
#include "engine/ui/Textures.h"

namespace engine::ui {

void TextureSet::ForEach(void (*visit)(const Texture&, void* context), void* context) const {
    // Visits in rising id order; the visitor must not remove the texture it is given.
    for (const auto& [id, texture] : textures_) visit(texture, context);
}

const Texture* TextureSet::Find(uint32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

uint32_t TextureSet::Add(Texture texture) {
    const uint32_t id = next_++;
    texture.id = id;
    texture.version = 1;
    textures_[id] = std::move(texture);
    return id;
}

Texture* TextureSet::Mutable(uint32_t id) {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

void TextureSet::Touch(uint32_t id) {
    if (Texture* t = Mutable(id))
        ++t->version;
}

void TextureSet::Remove(uint32_t id) {
    textures_.erase(id);
}

TextureSet& UiTextures() {
    // Never destroyed: packages owned by singletons release their textures after other statics go.
    static TextureSet* store = new TextureSet();
    return *store;
}

}  // namespace engine::ui
