#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Something loaded from a bundle. Each kind makes itself from the bytes of a bundle entry
// (FromBytes: null with `error` set when the bytes are not of that kind).
class Resource {
public:
    explicit Resource(std::string name) : name_(std::move(name)) {}
    virtual ~Resource() = default;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Any entry read as text.
class TextAsset final : public Resource {
public:
    TextAsset(std::string name, std::string text) : Resource(std::move(name)), text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    static std::shared_ptr<TextAsset> FromBytes(const std::string& name, std::string bytes,
                                                std::string* error);

private:
    std::string text_;
};

// A sound file's bytes, for the audio backend to decode.
class AudioClip final : public Resource {
public:
    AudioClip(std::string name, std::string bytes) : Resource(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& Bytes() const { return bytes_; }
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::string bytes,
                                                std::string* error);

private:
    std::string bytes_;
};

// A template: a node tree described in JSON (SceneLoader.h), copied into the scene with
// Scene::Instantiate.
class Prefab final : public Resource {
public:
    Prefab(std::string name, std::unique_ptr<Node> root)
        : Resource(std::move(name)), root_(std::move(root)) {}
    const Node& Root() const { return *root_; }
    static std::shared_ptr<Prefab> FromBytes(const std::string& name, std::string bytes, std::string* error);

private:
    std::unique_ptr<Node> root_;
};

}  // namespace engine
