/*
 * Stores shader properties in one map per value type and reads them back with a default for names
 * that were never set. Setters go through Put and getters through Get, so the types behave alike.
 */
#include "engine/scene/Material.h"

namespace engine {

namespace {

template <class Map, class V>
void Put(Map& map, std::string_view key, const V& value) {
    // The maps compare with std::less<>, so a string_view can be looked up directly; a std::string
    // is built only for a new key.
    auto it = map.find(key);
    if (it != map.end()) {
        it->second = value;
    } else {
        map.emplace(std::string(key), value);
    }
}

// Returns a copy and inserts nothing, so reading an unknown name does not make HasProperty true.
template <class Map, class V>
V Get(const Map& map, std::string_view key, const V& fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Copy() const {
    return std::make_shared<Material>(*this);
}

std::shared_ptr<Material> Material::Copy(std::string name) const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = std::move(name);
    return copy;
}

bool Material::HasProperty(std::string_view p) const {
    // The maps are independent: after SetFloat("x", 1) this is true for "x", yet GetColor("x")
    // still gives black.
    return floats_.count(p) || colors_.count(p) || vectors_.count(p) || offsets_.count(p) || scales_.count(p);
}

void Material::SetFloat(std::string_view p, float v) {
    Put(floats_, p, v);
}
float Material::GetFloat(std::string_view p) const {
    return Get(floats_, p, 0.0f);
}
void Material::SetColor(std::string_view p, const Color& v) {
    Put(colors_, p, v);
}
Color Material::GetColor(std::string_view p) const {
    return Get(colors_, p, Color::Black());
}
void Material::SetVector(std::string_view p, const Vector4& v) {
    Put(vectors_, p, v);
}
Vector4 Material::GetVector(std::string_view p) const {
    return Get(vectors_, p, Vector4{});
}
void Material::SetTextureOffset(std::string_view p, const Vector2& v) {
    Put(offsets_, p, v);
}
Vector2 Material::GetTextureOffset(std::string_view p) const {
    return Get(offsets_, p, Vector2{});
}
void Material::SetTextureScale(std::string_view p, const Vector2& v) {
    Put(scales_, p, v);
}
Vector2 Material::GetTextureScale(std::string_view p) const {
    // The fallback is 1 and not zero, so an unset scale leaves texture coordinates unchanged.
    return Get(scales_, p, Vector2{1.0f, 1.0f});
}

}  // namespace engine
