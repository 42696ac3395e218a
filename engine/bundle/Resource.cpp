/*
 * Turns the bytes of a bundle entry into a text, sound or prefab object. Nothing is decoded for
 * text or sound; a prefab is parsed into its node tree at once.
 */
#include "engine/bundle/Resource.h"

#include "engine/scene/SceneLoader.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::FromBytes(const std::string& name, std::string bytes, std::string*) {
    return std::make_shared<TextAsset>(name, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::string bytes,
                                                std::string* error) {
    if (bytes.empty()) {
        if (error)
            *error = name + ": empty sound file";
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, std::move(bytes));
}

std::shared_ptr<Prefab> Prefab::FromBytes(const std::string& name, std::string bytes, std::string* error) {
    std::unique_ptr<Node> root = ParseTemplate(bytes, name, error);
    // Root() dereferences the tree, so a Prefab must not be made without one.
    if (!root)
        return nullptr;
    return std::make_shared<Prefab>(name, std::move(root));
}

}  // namespace engine
