#pragma once
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The siege objects of the home star, described in "Siege.json" of the bundle "scene": the
// attack group "ATTACK_SYSTEM" (fleet controller, ship classes A0 to A3), the defence group
// "DEFENCE_SYSTEM" (kinds D0 to D4) and the planet "Planets".
namespace SiegeScene {

inline constexpr const char* kBundle = "scene";
inline constexpr const char* kAsset = "Siege.json";
inline constexpr const char* kAttackRoot = "ATTACK_SYSTEM";
inline constexpr const char* kDefenceRoot = "DEFENCE_SYSTEM";
inline constexpr const char* kPlanet = "Planets";

// Adds the siege objects of the description `text` to `scene` (projectiles stop touching each
// other). The scene behaviours the description names (the barrier group's rotator) must be
// registered before, as the game scene does. False with `error` naming the place when the description is not valid; the scene is
// then unchanged.
bool Add(engine::Scene& scene, const std::string& text, const std::string& source, std::string* error);
// Adds them from the bundle through the resource manager.
bool Load(engine::Scene& scene, std::string* error);

// The combat part of a scene reset (a new round, a revert, a warp away from the siege): every
// shown system of the defence group, then of the attack group, is reset; both groups are
// hidden with every ship of the attack group, and replacements on their way are called off; the
// saved combat is cleared and the fleet controller orders and counts nothing.
void ResetCombatBuilds(engine::Node* defenceRoot, engine::Node* attackRoot);

}  // namespace SiegeScene
