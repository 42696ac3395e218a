#pragma once
// What the scene renderer draws in one frame, built from the scene graph without any GPU
// work: the camera's matrices, every shown mesh with its world matrix and material values,
// line and trail ribbons, particle emitters, projectors and the screen effects that are on.
//
// Order: opaque meshes front to back (fewer shaded pixels), then everything transparent
// (blended meshes, ribbons, particles) back to front by the distance of its centre.
#include <cstdint>
#include <vector>

#include "engine/render/CameraRig.h"
#include "engine/render/Mat4.h"
#include "engine/render/SceneModels.h"
#include "engine/scene/Renderers.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine

namespace engine::render {

// How a material draws: lit and solid, lit and blended by alpha, or added as light.
enum class Blend : uint8_t { Opaque, Alpha, Additive };

// Blend of a material's shader name ("Standard", "Transparent", "Additive", ...).
Blend BlendOfShader(const std::string& shader);

struct MaterialValues {
    Color color = Color::White();
    Color emission = Color::Black();
    Vector2 texOffset;
    Vector2 texScale{1, 1};
    Blend blend = Blend::Opaque;
};
// The values a material gives the shaders. Additive materials take "_TintColor" (else
// "_Color"); emission is "_EmissionColor" or "_EmissiveColor", scaled by "_PBREmissiveIntensity"
// when set; the texture transform is that of "_MainTex". A "Reveal" material's alpha follows its
// "_ShapeEnd" (0 unseen, 1 whole); an additive "_intensity" scales the alpha (3 leaves it).
MaterialValues ReadMaterial(const Material& material);

struct MeshDraw {
    MeshKind mesh = MeshKind::Cube;
    Model model = Model::Basic;  // the shape drawn: a dedicated model or the mesh kind itself
    Mat4 world;
    MaterialValues material;
    float distance = 0;  // from the camera to the mesh's centre
};

// A ribbon facing the camera through world points, its width running from start to end.
struct RibbonDraw {
    std::vector<Vector3> points;
    float startWidth = 1;
    float endWidth = 1;
    MaterialValues material;
    float distance = 0;
    bool beam = false;  // a line between fixed points (a beam) rather than a trail behind a mover
};

// A particle emitter the renderer animates from its play time.
struct ParticleDraw {
    Vector3 position;
    Vector3 scale{1, 1, 1};
    float playTime = 0;
    bool emitting = true;
    uint32_t seed = 0;
    float distance = 0;
    ParticleStyle style = ParticleStyle::Sparkle;
    Vector3 up{0, 1, 0};  // the node's y axis in the world (a warp's direction of travel)
};

struct ProjectorDraw {
    Mat4 world;
    float size = 1;
    MaterialValues material;
};

// One transparent item in back-to-front order: which list and its index there.
struct BlendedRef {
    enum class Kind : uint8_t { Mesh, Ribbon, Particles } kind;
    uint32_t index;
};

struct SceneDrawList {
    CameraPose camera;
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> blendedMeshes;
    std::vector<RibbonDraw> ribbons;
    std::vector<ParticleDraw> particles;
    std::vector<ProjectorDraw> projectors;
    std::vector<BlendedRef> blended;  // back to front
    bool glow = false;                // a "Glow" or "PostStack" screen effect is on
    bool colorGrade = false;          // a "ColorPost" screen effect is on
    // Seconds of play the shaders animate by (beams flowing), wrapped every kTimeWrap seconds
    // so that a float keeps its precision in long sessions.
    float time = 0;
    static constexpr double kTimeWrap = 600.0;

    void Clear();
};

// Fills `out` (its storage reused) from the scene's shown nodes for a viewport of `aspect`
// (width / height).
void BuildDrawList(const Scene& scene, float aspect, SceneDrawList& out);

}  // namespace engine::render
