#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {

// Named shader properties for a renderer to draw with. A material is shared by every renderer
// that holds the same pointer; Copy() makes an independent instance.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }

    // An independent copy with the same properties, named `name` (default: the same name).
    std::shared_ptr<Material> Copy() const;
    std::shared_ptr<Material> Copy(std::string name) const;

    // Reading a property that was never set gives the default (0, black, zero, offset 0, scale 1).
    bool HasProperty(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& value);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& value);
    Vector2 GetTextureScale(std::string_view property) const;

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, Vector4, std::less<>>& Vectors() const { return vectors_; }

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, Vector2, std::less<>> scales_;
};

}  // namespace engine
