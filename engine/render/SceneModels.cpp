/*
 * Picks a look from names: ModelFor chooses the shape of a mesh, ParticleStyleFor the style of an
 * emitter. ModelFor runs down a fixed table and takes the first row that fits both the mesh kind
 * and the name, so the order of the rows is part of their meaning. Both results depend on the
 * arguments alone, and a name that nothing fits gets the plain one, Basic or Sparkle.
 */
#include "engine/render/SceneModels.h"

#include <array>

namespace engine::render {

namespace {

// The first three test the node's name, the last the start of its material's name.
enum class Match : uint8_t { Exact, Prefix, Contains, Material };

// The text is a view of a string literal, which lives as long as the program, so a row owns
// nothing.
struct ModelRule {
    Match match;
    std::string_view text;
    MeshKind mesh;
    Model model;
};

// First matching row wins: weapons before the hulls that carry them.
constexpr std::array<ModelRule, 32> kRules = {{
    {Match::Exact, "ARK", MeshKind::Capsule, Model::Ark},
    {Match::Exact, "ARK_LOD", MeshKind::Capsule, Model::Ark},
    {Match::Exact, "MainCabin", MeshKind::Capsule, Model::ArkCabin},
    {Match::Prefix, "Engine_I", MeshKind::Cylinder, Model::ArkEngine},
    {Match::Contains, "_W", MeshKind::Cube, Model::Gun},
    {Match::Material, "Enemy", MeshKind::Capsule, Model::Cruiser},
    {Match::Material, "Enemy", MeshKind::Cube, Model::Fighter},
    {Match::Prefix, "Missle", MeshKind::Capsule, Model::Missile},
    {Match::Prefix, "NuclearBomb", MeshKind::Capsule, Model::Missile},
    {Match::Prefix, "UniteNuclear", MeshKind::Capsule, Model::Missile},
    {Match::Prefix, "PulseLaser", MeshKind::Capsule, Model::Bolt},
    {Match::Prefix, "PlasmaGun_projectile", MeshKind::Capsule, Model::Bolt},
    {Match::Prefix, "Robot_", MeshKind::Capsule, Model::Robot},
    {Match::Prefix, "City_", MeshKind::Cube, Model::City},
    {Match::Prefix, "Target_", MeshKind::Cube, Model::Tower},
    {Match::Prefix, "StructModel_", MeshKind::Cube, Model::Truss},
    {Match::Prefix, "OuterRing_", MeshKind::Ring, Model::RingArc},
    {Match::Prefix, "InnerRing_", MeshKind::Ring, Model::RingArc},
    {Match::Prefix, "Overlay_", MeshKind::Sphere, Model::Shell},
    {Match::Exact, "AuraSphere", MeshKind::Sphere, Model::Shell},
    {Match::Exact, "FTLEjecto", MeshKind::Cylinder, Model::Ejector},
    {Match::Prefix, "Segment_", MeshKind::Cylinder, Model::Climber},
    {Match::Exact, "Base", MeshKind::Cylinder, Model::Anchor},
    {Match::Exact, "Cable", MeshKind::Cylinder, Model::Tether},
    {Match::Prefix, "FrameModel_", MeshKind::Ring, Model::Gimbal},
    {Match::Prefix, "CoverModel_", MeshKind::Ring, Model::Shield},
    {Match::Exact, "Plates", MeshKind::Ring, Model::Swarm},
    {Match::Exact, "Shape", MeshKind::Capsule, Model::Seed},
    {Match::Exact, "Line", MeshKind::Cylinder, Model::Lance},
    {Match::Material, "ShapeRevealCore", MeshKind::Sphere, Model::Nova},
    {Match::Prefix, "D", MeshKind::Cube, Model::Station},
}};

// Upper and lower case differ in these comparisons. The mesh kind is not tested here; ModelFor
// does that.
bool Matches(const ModelRule& rule, std::string_view node, std::string_view material) {
    switch (rule.match) {
        case Match::Exact:
            return node == rule.text;
        case Match::Prefix:
            return node.starts_with(rule.text);
        case Match::Contains:
            return node.find(rule.text) != std::string_view::npos;
        case Match::Material:
            // A renderer's own copy of a shared material keeps its name with a suffix.
            return material.starts_with(rule.text);
    }
    return false;
}

}  // namespace

// The mesh kind has to fit too, since a model fills the bounds of the kind it replaces: a sphere
// named "D1" does not become a Station. A cube named "D1_W2" fits both the "_W" and the "D" row,
// and the earlier one makes it a Gun.
Model ModelFor(std::string_view node, std::string_view material, MeshKind mesh) {
    for (const ModelRule& rule : kRules) {
        if (rule.mesh == mesh && Matches(rule, node, material))
            return rule.model;
    }
    return Model::Basic;
}

// Warp is tested first, so "Effect_WarpImpact" is Warp and not Burst. The draw list asks here both
// for an emitter's style and for the flash of a mesh on the same node, so the two agree.
ParticleStyle ParticleStyleFor(std::string_view node) {
    if (node.starts_with("Effect_Warp"))
        return ParticleStyle::Warp;
    for (std::string_view word : {"Explosion", "Impact"}) {
        if (node.find(word) != std::string_view::npos)
            return ParticleStyle::Burst;
    }
    return ParticleStyle::Sparkle;
}

}  // namespace engine::render
