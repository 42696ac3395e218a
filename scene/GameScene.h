#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The game scene ships in the bundle "scene": "GameScene.json" holds the game manager and the
// main camera, and every other description in the bundle (".json", in name order) adds its
// roots: the home system with the scene managers, and the siege groups (added the way the
// combat adds them).
namespace gamescene {

constexpr const char* kBundle = "scene";
constexpr const char* kBase = "GameScene.json";

// A description of the scene besides the base one.
struct Part {
    std::string name;
    std::string text;
};

// Replaces the scene's content with the base description and adds the roots of `parts`, in
// order, registering the scene's components first. On an error (`error` names the file and the
// place) the scene is left as it was.
bool Build(engine::Scene& scene, const std::string& baseText, const std::vector<Part>& parts,
           std::string* error);
// Loads the game scene from the bundle file `bundlePath` into `scene`, registering the scene's
// components first. Returns the node "GameManager", or null (with an error logged naming the
// file) when the bundle or one of its descriptions cannot be read; the scene is then left as it was.
engine::Node* Load(engine::Scene& scene, const std::string& bundlePath);
// The same from the streaming-assets folder of the application.
engine::Node* LoadShipped(engine::Scene& scene);

}  // namespace gamescene
