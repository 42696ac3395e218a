#pragma once
// Draws the scene graph with OpenGL 3.3 core: the star field, opaque meshes front to back,
// then blended meshes, ribbons (lines and trails), halos and particles back to front, as the
// draw list built by engine/render orders them. The meshes are built once; the scene's star
// (its largest glowing sphere, drawn with a halo) lights everything, with a soft key light beside the eye.
// Named nodes get their dedicated models (engine/render/SceneModels.h), warps and explosions
// their streaks. The window has no depth buffer (the UI needs none), so the scene draws into
// its own framebuffer with depth and copies the result into the window's (through the glow
// and colour grade when the quality level turns them on, ScenePost.h); on a large window that
// framebuffer has half the window's resolution (a soft scene under a sharp UI, a quarter of
// the pixels to shade). Needs a current GL context.
#include <array>
#include <span>

#include "backends/sdl/scene/ScenePost.h"
#include "engine/render/SceneDrawList.h"

namespace engine {
class Scene;
}

namespace sdlbackend {

struct MeshData;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws `scene` into the GL viewport (x, y from the bottom left), `pixelScale` drawable
    // pixels per point of the star field's sizes.
    void Draw(const engine::Scene& scene, int x, int y, int width, int height, float pixelScale);

    const engine::render::SceneDrawList& LastList() const { return list_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
    };
    static GpuMesh Upload(const MeshData& data);
    const GpuMesh& GpuFor(const engine::render::MeshDraw& mesh) const;
    void DrawStars(float pixelScale);
    void DrawMeshes(std::span<const engine::render::MeshDraw> meshes, const engine::Vector3& star);
    void DrawMesh(const engine::render::MeshDraw& mesh);
    void DrawHalo(const engine::render::MeshDraw& mesh);
    void DrawRibbon(const engine::render::RibbonDraw& ribbon);
    void DrawParticles(const engine::render::ParticleDraw& particles, float pixelScale);
    void DrawStreaks(const engine::render::ParticleDraw& particles, float pixelScale);
    void DrawProjector(const engine::render::ProjectorDraw& projector);
    void UseBlend(engine::render::Blend blend);
    // What moves along a beam: its material's texture transform and its length in the world.
    struct BeamFlow {
        engine::Vector2 texOffset;
        engine::Vector2 texScale{1, 1};
        float length = 0;
    };
    void DrawQuads(const std::vector<float>& vertices, const engine::Color& color, int shape,
                   const BeamFlow& beam);
    // Makes the offscreen framebuffer `width` x `height` (kept while the size stays).
    void SizeTarget(int width, int height);

    engine::render::SceneDrawList list_;
    std::array<GpuMesh, 8> meshes_{};
    std::array<GpuMesh, size_t(engine::render::Model::Count)> models_{};
    unsigned meshProgram_ = 0, glowProgram_ = 0, pointProgram_ = 0, streakProgram_ = 0;
    float viewportWidth_ = 1, viewportHeight_ = 1;
    unsigned glowVao_ = 0, glowVbo_ = 0;
    unsigned starVao_ = 0, starVbo_ = 0;
    int starCount_ = 0;
    unsigned particleVao_ = 0;
    engine::Vector3 lightDir_{0, 0, 1};
    engine::Vector3 keyDir_{0, 1, 0};
    engine::Color lightColor_{1, 0.9f, 0.75f, 1};
    std::vector<float> scratch_;
    unsigned noise_ = 0;
    unsigned fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
    ScenePost post_;
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace sdlbackend
