#pragma once
// The dedicated models the renderer draws in place of a plain mesh kind. A mesh node keeps
// its mesh kind in the scene data (a collider or a tween never sees the difference); the
// renderer picks a model from the node's name and its first material, and the model fills the
// same unit bounds as the mesh kind it replaces, so the node's scale fits it as it fitted the
// primitive.
#include <cstdint>
#include <string_view>

#include "engine/scene/Renderers.h"

namespace engine::render {

enum class Model : uint8_t {
    Basic,      // the mesh kind itself
    Ark,        // the ark's hull: nose, bands, engine skirt and fins (capsule bounds, along y)
    ArkCabin,   // a pressurised module with window bands (capsule bounds, along y)
    ArkEngine,  // an engine bell with vanes that show its spin (cylinder bounds, along y)
    Fighter,    // a small attack craft pointing along +z (cube bounds)
    Cruiser,    // a capital ship (capsule bounds, along y)
    Gun,        // a turret on its base with a barrel along +z (cube bounds)
    Station,    // a defence platform: hub, armour and radiator wings (cube bounds)
    Missile,    // a finned missile along +z (capsule bounds)
    Bolt,       // a tapered shot of light along +z (capsule bounds)
    Robot,      // a worker drone with arms (capsule bounds)
    City,       // an eighth of a city ring round y, towers above and below its deck (cube bounds)
    Tower,      // a target building with an antenna (cube bounds)
    Truss,      // an open cage of beams with braced faces (cube bounds)
    RingArc,    // a sixth of a ring's band round y with ribs, centred on +x (ring bounds)
    Shell,      // a sphere of light around a body, glowing at its limb (sphere bounds)
    Ejector,    // a coil launcher: a barrel through rings of coils on a braced foot (cylinder bounds)
    Anchor,     // the elevator's ground anchor: a flared foot, a tapered tower and a collar (cylinder bounds)
    Climber,    // an elevator station round its cable: hub, spokes and a rim (cylinder bounds)
    Gimbal,     // a girder ring: twin rails tied by cross beams (ring bounds)
    Shield,     // a third of a band of energy panels, centred on +z (ring bounds)
    Swarm,      // a loose belt of plates in three rows that do not line up (ring bounds)
    Seed,       // the vessel of light the last evacuation forms: a finned spindle (capsule bounds, along y)
    Tether,     // the elevator cable: a strand with collars and a beacon at its head (cylinder bounds)
    Lance,      // a column of light: a bright core with rings of light along it (cylinder bounds)
    Nova,       // a core of light: a faceted heart with a crown of rays (sphere bounds)
    Count
};

// The model for a mesh node named `node` whose first material is `material`.
Model ModelFor(std::string_view node, std::string_view material, MeshKind mesh);

// How a particle system looks, by the name of its node.
enum class ParticleStyle : uint8_t {
    Sparkle,  // drifting motes that loop (flares at a gun's muzzle, ambient sparkle)
    Burst,    // an explosion or impact: sparks thrown out once, fading
    Warp,     // streaks of light rushing at the eye
};
ParticleStyle ParticleStyleFor(std::string_view node);

}  // namespace engine::render
