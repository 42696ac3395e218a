#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Material.h"
#include "engine/scene/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene;

// Scene and template descriptions are JSON files:
//   scene:    {"materials": {NAME: MATERIAL, ...}, "nodes": [NODE, ...]}
//   template: {"materials": {NAME: MATERIAL, ...}, "node": NODE}
//   NODE:     {"name": text, "active": bool, "layer": 0-31, "position": [x,y,z],
//              "rotation": [Euler x,y,z degrees], "scale": [x,y,z],
//              "components": [{"type": TYPE, "enabled": bool, ...fields of TYPE}], "children": [NODE, ...]}
//   MATERIAL: {"shader": text, "floats": {P: n}, "colors": {P: [r,g,b(,a)]}, "vectors": {P: [x,y,z,w]},
//              "textureOffsets": {P: [x,y]}, "textureScales": {P: [x,y]}}
// Only "name" is required. A renderer's "materials" lists names of the file's materials (shared
// by every renderer that names them) or inline MATERIAL objects. Fields that name other nodes
// take a '/'-separated path from the description's root (a scene path starts with a root's name).
// Component types are looked up in ComponentRegistry.

// Reads the fields of one component description and reports errors with their place.
class LoadContext {
public:
    LoadContext(std::string source, const nlohmann::json* materials);

    [[noreturn]] void Fail(const std::string& what) const;

    float Float(const nlohmann::json& j, const char* key, float fallback) const;
    int Int(const nlohmann::json& j, const char* key, int fallback) const;
    bool Bool(const nlohmann::json& j, const char* key, bool fallback) const;
    std::string String(const nlohmann::json& j, const char* key, const std::string& fallback) const;
    Vector2 Vec2(const nlohmann::json& j, const char* key, Vector2 fallback) const;
    Vector3 Vec3(const nlohmann::json& j, const char* key, Vector3 fallback) const;
    Vector4 Vec4(const nlohmann::json& j, const char* key, Vector4 fallback) const;
    Color Col(const nlohmann::json& j, const char* key, Color fallback) const;
    // A material given by the name of one of the file's materials or inline.
    std::shared_ptr<Material> MaterialOf(const nlohmann::json& desc);
    // Calls `assign` with the node at the path in j[key] once the whole description is built.
    void ResolveNode(const nlohmann::json& j, const char* key, std::function<void(NodeRef)> assign);

    // Used by the loader.
    void SetPlace(std::string nodePath, std::string component);
    void ResolveAll(const std::function<Node*(const std::string&)>& lookup);

private:
    std::string Where() const;

    std::string source_;
    const nlohmann::json* materialDescs_;
    std::map<std::string, std::shared_ptr<Material>> shared_;
    std::string nodePath_;
    std::string component_;
    struct Fixup {
        std::string path;
        std::string where;
        std::function<void(NodeRef)> assign;
    };
    std::vector<Fixup> fixups_;
};

// Builds components by type name. The engine's own types are registered from the start; game
// code registers its components before loading descriptions that use them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json&, LoadContext&)>;
    static void Register(const std::string& type, Factory factory);
    static const Factory* Find(const std::string& type);
};

// A template tree from its description; null with `error` set when the text is not valid.
std::unique_ptr<Node> ParseTemplate(std::string_view text, const std::string& source, std::string* error);
// The root nodes of a scene description.
bool ParseScene(std::string_view text, const std::string& source, std::vector<std::unique_ptr<Node>>& roots,
                std::string* error);
// Replaces the scene's content (nodes kept with DontDestroyOnLoad stay) with the description.
// On an error the scene is left unchanged.
bool LoadScene(Scene& scene, std::string_view text, const std::string& source, std::string* error);

}  // namespace engine
