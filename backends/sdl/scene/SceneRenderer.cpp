/*
 * Draws a frame from a draw list: Draw rebuilds list_, sizes an offscreen target, finds the star,
 * then paints sky, opaque meshes, projectors and the sorted blended items before the picture goes
 * into the default framebuffer. Meshes, star field, noise and programs are made in the
 * constructor, while quads for halos, projectors and ribbons are rebuilt in scratch_ and streamed
 * through DrawQuads. The helpers share list_, the light members and GL's state; those of the
 * blended pass put back the depth and cull switches they change.
 */
#include "backends/sdl/scene/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "backends/sdl/scene/SceneMeshes.h"
#include "backends/sdl/scene/SceneModelMeshes.h"
#include "backends/sdl/scene/SceneNoise.h"
#include "backends/sdl/scene/ScenePost.h"
#include "backends/sdl/scene/SceneShaders.h"
#include "engine/base/Log.h"

namespace sdlbackend {

namespace {

using engine::Color;
using engine::Vector3;
namespace render = engine::render;

constexpr int kStarCount = 1400;
constexpr int kNoiseSize = 256;
// Above this many pixels the scene is drawn at half the resolution.
constexpr long kFullResolutionPixels = 1200L * 1000L;
constexpr int kParticlesPerEmitter = 48;
constexpr int kWarpStreaks = 360;
constexpr int kBurstSparks = 36;
// The star's halo, this many times its size.
constexpr float kHaloScale = 2.6f;
// The narrowest a beam is drawn, in pixels of the scene's target.
constexpr float kMinBeamPixels = 3.0f;

// Gives -1 for a name the linked program does not use. GL ignores a write to -1, so callers need
// no check.
int U(unsigned program, const char* name) {
    return glGetUniformLocation(program, name);
}

void SetMatrix(unsigned program, const char* name, const render::Mat4& m) {
    glUniformMatrix4fv(U(program, name), 1, GL_FALSE, m.m);
}

float Length(const Vector3& v) {
    return v.Magnitude();
}

}  // namespace

SceneRenderer::SceneRenderer() {
    meshProgram_ = shaders::Link(shaders::kMeshVertex, shaders::kMeshFragment);
    glowProgram_ = shaders::Link(shaders::kGlowVertex, shaders::kGlowFragment);
    pointProgram_ = shaders::Link(shaders::kPointVertex, shaders::kPointFragment);
    streakProgram_ = shaders::Link(shaders::kStreakVertex, shaders::kStreakFragment);

    // Slot 0 stays empty in both arrays, with a count of 0 that GpuFor and DrawMeshes test.
    // meshes_ has eight slots, so a kind above 7 needs a larger array: GpuFor indexes it without a
    // check.
    for (size_t kind = 1; kind < meshes_.size(); ++kind)
        meshes_[kind] = Upload(BuildMesh(static_cast<engine::MeshKind>(kind)));
    for (size_t model = 1; model < models_.size(); ++model)
        models_[model] = Upload(BuildModel(static_cast<render::Model>(model)));

    glGenVertexArrays(1, &glowVao_);
    glGenBuffers(1, &glowVbo_);
    glBindVertexArray(glowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, glowVbo_);
    glEnableVertexAttribArray(0);
    // Five floats a vertex, 20 bytes: position, then texture coordinates at byte 12. PushQuad and
    // DrawRibbon write this layout and DrawQuads counts vertices by it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));

    // The star field: fixed directions, a few bright, most faint; the same sky every run.
    std::mt19937 rng(7);
    // Three normal values scaled to unit length spread evenly over the sphere; points picked from
    // a cube would crowd towards its corners.
    std::normal_distribution<float> gauss;
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<float> stars;
    for (int i = 0; i < kStarCount; ++i) {
        const Vector3 d = Vector3{gauss(rng), gauss(rng), gauss(rng)}.Normalized();
        const float u = unit(rng);
        // Cubing u makes most stars faint: u = 0.5 gives 0.15 + 0.85 * 0.125 = 0.26, while u = 0.9
        // gives 0.77.
        stars.insert(stars.end(), {d.x, d.y, d.z, 0.15f + 0.85f * u * u * u});
    }
    glGenVertexArrays(1, &starVao_);
    glGenBuffers(1, &starVbo_);
    glBindVertexArray(starVao_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stars.size() * sizeof(float)), stars.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 16, nullptr);
    starCount_ = kStarCount;

    // Holds no attributes: particles and streaks are drawn by vertex count alone, but a vertex
    // array must still be bound.
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(0);

    const std::vector<uint8_t> noise = BuildNoiseImage(kNoiseSize);
    glGenTextures(1, &noise_);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Eight floats a vertex, 32 bytes, split three, three and two at bytes 0, 12 and 24; MeshData must
// be packed this way. The buffers belong to the returned mesh's holder, and the destructor frees
// them.
SceneRenderer::GpuMesh SceneRenderer::Upload(const MeshData& data) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; DrawMeshes then needs to
    // bind the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
    m.count = static_cast<int>(data.indices.size());
    return m;
}

// A dedicated model wins when it has geometry; one that was built empty falls back to the plain
// mesh of its kind.
const SceneRenderer::GpuMesh& SceneRenderer::GpuFor(const render::MeshDraw& mesh) const {
    if (mesh.model != render::Model::Basic && models_[size_t(mesh.model)].count)
        return models_[size_t(mesh.model)];
    return meshes_[static_cast<size_t>(mesh.mesh)];
}

// post_ is destroyed after this body and deletes GL objects too, so the context must stay current
// until the whole object is gone.
SceneRenderer::~SceneRenderer() {
    auto release = [](GpuMesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
    };
    for (GpuMesh& m : meshes_) release(m);
    for (GpuMesh& m : models_) release(m);
    glDeleteBuffers(1, &glowVbo_);
    glDeleteVertexArrays(1, &glowVao_);
    glDeleteBuffers(1, &starVbo_);
    glDeleteVertexArrays(1, &starVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteTextures(1, &noise_);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &colorTex_);
    glDeleteRenderbuffers(1, &depthRb_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(glowProgram_);
    glDeleteProgram(pointProgram_);
    glDeleteProgram(streakProgram_);
}

void SceneRenderer::Draw(const engine::Scene& scene, int x, int y, int width, int height, float pixelScale) {
    if (width <= 0 || height <= 0)
        return;
    render::BuildDrawList(scene, float(width) / float(height), list_);
    // A 1920x1080 window has 2,073,600 pixels, over the limit of 1,200,000, so it is drawn at
    // 960x540. Rounding up turns 1281 into 641 and keeps a side of 1 from becoming 0. pixelScale
    // halves too, because the final stretch doubles the points again.
    const bool half = long(width) * long(height) > kFullResolutionPixels;
    const int w = half ? (width + 1) / 2 : width, h = half ? (height + 1) / 2 : height;
    if (half)
        pixelScale *= 0.5f;
    SizeTarget(w, h);
    viewportWidth_ = float(w);
    viewportHeight_ = float(h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w, h);
    // A scissor left on would cut the clear, the draws and the final copy. The depth mask matters
    // in the same way: glClear leaves depth alone while it is off.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.012f, 0.016f, 0.035f, 1);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_PROGRAM_POINT_SIZE);

    // The star of the scene: its largest glowing sphere.
    Vector3 star{0, 0, 1000};
    // Without a candidate the star stays at its default place and lightColor_ keeps its value from
    // an earlier frame. Of equally large spheres the first wins.
    float starSize = 0;
    const render::MeshDraw* starMesh = nullptr;
    for (const render::MeshDraw& m : list_.blendedMeshes) {
        // A shell of light round a planet is no star.
        if (m.mesh != engine::MeshKind::Sphere || m.material.blend != render::Blend::Additive ||
            m.model == render::Model::Shell)
            continue;
        // The world length of a unit x vector, which is the mesh's scale along x: a sphere scaled
        // by 3 gives 3.
        const float size = Length(m.world.TransformDirection({1, 0, 0}));
        if (size > starSize) {
            starSize = size;
            // Points into list_.blendedMeshes. The blended loop compares addresses to find the
            // star again, so that list must not change before then.
            starMesh = &m;
            star = m.world.Translation();
            lightColor_ = {0.55f + 0.45f * m.material.color.r, 0.5f + 0.45f * m.material.color.g,
                           0.45f + 0.45f * m.material.color.b, 1};
        }
    }
    const engine::Quaternion& r = list_.camera.rotation;
    keyDir_ = (r * Vector3{-0.6f, 0.7f, -0.5f}).Normalized();

    // Drawn first and without the depth test, which also stops depth writes, so whatever comes
    // later covers the stars.
    DrawStars(pixelScale);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Clockwise triangles count as front here, the reverse of GL's default, so mesh data must be
    // wound that way or its near side is culled.
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawMeshes(list_.opaque, star);

    // Blended things are hidden by opaque ones but write no depth, so they cannot hide each other
    // and their order settles how they mix. Projectors go first, outside the sorted order.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const render::ProjectorDraw& p : list_.projectors) DrawProjector(p);
    // An entry holds a kind and an index into that kind's list, so different kinds can share one
    // order. Meshes therefore go one by one, and DrawMeshes sets its program again each time
    // because the other kinds switch it.
    for (const render::BlendedRef& ref : list_.blended) {
        switch (ref.kind) {
            case render::BlendedRef::Kind::Mesh: {
                const render::MeshDraw& m = list_.blendedMeshes[ref.index];
                DrawMeshes({&m, 1}, star);
                // Only the star gets a halo: shots and explosions glow by themselves, and a
                // halo on each would cost more fill than the whole rest of a siege.
                if (&m == starMesh)
                    DrawHalo(m);
                break;
            }
            case render::BlendedRef::Kind::Ribbon:
                DrawRibbon(list_.ribbons[ref.index]);
                break;
            case render::BlendedRef::Kind::Particles:
                DrawParticles(list_.particles[ref.index], pixelScale);
                break;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    if (list_.glow || list_.colorGrade) {
        // Compose draws into whatever is bound, so the window must be bound first; with fbo_ still
        // bound it would draw into the texture it reads.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        post_.Compose(colorTex_, w, h, list_.glow, list_.colorGrade, x, y, width, height);
    } else {
        // Nothing to add: the cheapest copy there is.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, half ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// A resize keeps the GL names and gives the texture and depth buffer new storage. It leaves the
// default framebuffer bound, so Draw binds fbo_ afterwards.
void SceneRenderer::SizeTarget(int width, int height) {
    if (fbo_ && width == targetWidth_ && height == targetHeight_)
        return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &colorTex_);
        glGenRenderbuffers(1, &depthRb_);
    }
    targetWidth_ = width;
    targetHeight_ = height;
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        engine::Log::Error("scene framebuffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sets the factors; switching blending on is up to the caller. Additive takes no account of alpha,
// so any fading must already be in the colour the shader puts out.
void SceneRenderer::UseBlend(render::Blend blend) {
    if (blend == render::Blend::Additive) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SceneRenderer::DrawStars(float pixelScale) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(pointProgram_);
    glUniform1i(U(pointProgram_, "uParticles"), 0);
    glUniform1f(U(pointProgram_, "uPixelScale"), pixelScale);
    glUniform4f(U(pointProgram_, "uColor"), 0.75f, 0.82f, 1.0f, 1);
    SetMatrix(pointProgram_, "uViewProj", list_.viewProjection);
    glBindVertexArray(starVao_);
    glDrawArrays(GL_POINTS, 0, starCount_);
}

// Takes the opaque list in one call and blended meshes one at a time. Uniform locations are looked
// up before the loop, since a lookup goes by name and would otherwise repeat for each mesh.
void SceneRenderer::DrawMeshes(std::span<const render::MeshDraw> meshes, const Vector3& star) {
    glUseProgram(meshProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glUniform1i(U(meshProgram_, "uNoise"), 0);
    SetMatrix(meshProgram_, "uViewProj", list_.viewProjection);
    const Vector3& eye = list_.camera.position;
    glUniform3f(U(meshProgram_, "uEye"), eye.x, eye.y, eye.z);
    glUniform3f(U(meshProgram_, "uLightColor"), lightColor_.r, lightColor_.g, lightColor_.b);
    glUniform3f(U(meshProgram_, "uKeyDir"), keyDir_.x, keyDir_.y, keyDir_.z);
    const int model = U(meshProgram_, "uModel"), color = U(meshProgram_, "uColor");
    const int emission = U(meshProgram_, "uEmission"), mode = U(meshProgram_, "uMode");
    const int tex = U(meshProgram_, "uTexTransform"), light = U(meshProgram_, "uLightDir");
    const int natural = U(meshProgram_, "uNatural"), rim = U(meshProgram_, "uRim");
    const int capped = U(meshProgram_, "uCapped");
    for (const render::MeshDraw& m : meshes) {
        const GpuMesh& gpu = GpuFor(m);
        if (!gpu.count)
            continue;
        // One direction for the whole mesh, taken from its origin and not per vertex.
        const Vector3 toStar = (star - m.world.Translation()).Normalized();
        glUniform3f(light, toStar.x, toStar.y, toStar.z);
        glUniformMatrix4fv(model, 1, GL_FALSE, m.world.m);
        const render::MaterialValues& v = m.material;
        glUniform4f(color, v.color.r, v.color.g, v.color.b, v.color.a);
        glUniform3f(emission, v.emission.r, v.emission.g, v.emission.b);
        glUniform1i(mode, static_cast<int>(v.blend));
        glUniform1i(natural, m.mesh == engine::MeshKind::Sphere && m.model == render::Model::Basic ? 1 : 0);
        glUniform1i(rim, m.model == render::Model::Shell ? 1 : 0);
        glUniform1i(capped, m.model == render::Model::Shield ? 1 : 0);
        glUniform4f(tex, v.texOffset.x, v.texOffset.y, v.texScale.x, v.texScale.y);
        if (v.blend != render::Blend::Opaque)
            UseBlend(v.blend);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
    }
}

// Replaces the whole vertex buffer and draws it in one call; an empty list draws nothing. Callers
// pass shape 0 for a plain ribbon, 1 for a halo, 2 for a beam and 3 for a projector, and set the
// blend factors first.
void SceneRenderer::DrawQuads(const std::vector<float>& vertices, const Color& color, int shape,
                              const BeamFlow& beam) {
    glUseProgram(glowProgram_);
    glUniform4f(U(glowProgram_, "uTexTransform"), beam.texOffset.x, beam.texOffset.y, beam.texScale.x,
                beam.texScale.y);
    glUniform2f(U(glowProgram_, "uBeam"), beam.length, list_.time);
    SetMatrix(glowProgram_, "uViewProj", list_.viewProjection);
    glUniform4f(U(glowProgram_, "uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(U(glowProgram_, "uShape"), shape);
    glBindVertexArray(glowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, glowVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // These quads may face either way, so culling is off here and back on for meshes that follow
    // in the blended loop.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 5));
    glEnable(GL_CULL_FACE);
}

namespace {

// right and up run from the centre to the edge, so each side is twice their length. The two
// triangles share the diagonal from corner 0 to corner 2, giving 6 vertices and 30 floats.
void PushQuad(std::vector<float>& out, const Vector3& c, const Vector3& right, const Vector3& up) {
    const Vector3 p[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) out.insert(out.end(), {p[i].x, p[i].y, p[i].z, uv[i][0], uv[i][1]});
}

}  // namespace

void SceneRenderer::DrawHalo(const render::MeshDraw& m) {
    // Half the width, as PushQuad doubles it: a star of size 10 gets a radius of 13 and a quad 26
    // across.
    const float radius = 0.5f * kHaloScale * Length(m.world.TransformDirection({1, 0, 0}));
    const engine::Quaternion& r = list_.camera.rotation;
    scratch_.clear();
    PushQuad(scratch_, m.world.Translation(), r * Vector3{radius, 0, 0}, r * Vector3{0, radius, 0});
    UseBlend(render::Blend::Additive);
    const Color c = m.material.color;
    DrawQuads(scratch_, {c.r, c.g, c.b, 0.55f * c.a}, 1, BeamFlow{});
}

void SceneRenderer::DrawProjector(const render::ProjectorDraw& p) {
    // A rim of light across the projector's forward axis.
    scratch_.clear();
    // Normalising drops the scale in the world matrix, so p.size alone sets half the side.
    const Vector3 right = p.world.TransformDirection({1, 0, 0}).Normalized() * p.size;
    const Vector3 up = p.world.TransformDirection({0, 1, 0}).Normalized() * p.size;
    PushQuad(scratch_, p.world.Translation(), right, up);
    UseBlend(render::Blend::Additive);
    const Color c = p.material.color;
    DrawQuads(scratch_, {c.r, c.g, c.b, 0.5f * c.a}, 3, BeamFlow{});
}

// Builds a strip that turns towards the eye, one quad per pair of neighbouring points. With fewer
// than two points the loop is skipped, so n - 1 is never a zero divisor and DrawQuads gets an
// empty list.
void SceneRenderer::DrawRibbon(const render::RibbonDraw& ribbon) {
    scratch_.clear();
    const Vector3& eye = list_.camera.position;
    const size_t n = ribbon.points.size();
    // World size of one pixel at unit distance: a beam is never drawn thinner than a few
    // pixels, or far off it would break up into dots.
    const float pixel = 2.0f / (viewportHeight_ * std::max(list_.projection.m[5], 1e-3f));
    // The half-width offset at point i, square to both the line through its neighbours and the
    // direction to the eye. At an end the point itself stands in for the missing neighbour.
    // Adjoining quads use the same offset, so they meet without a gap.
    auto side = [&](size_t i) {
        const Vector3 a = ribbon.points[i == 0 ? 0 : i - 1], b = ribbon.points[i + 1 < n ? i + 1 : n - 1];
        const float t = float(i) / float(n - 1);
        float width = engine::Lerp(ribbon.startWidth, ribbon.endWidth, t);
        if (ribbon.beam)
            width = std::max(width, kMinBeamPixels * pixel * Length(eye - ribbon.points[i]));
        return engine::Cross(b - a, eye - ribbon.points[i]).Normalized() * (0.5f * width);
    };
    BeamFlow flow{ribbon.material.texOffset, ribbon.material.texScale, 0};
    for (size_t i = 0; i + 1 < n; ++i) {
        // The sum is complete before DrawQuads passes it on. u runs by point number and not by
        // distance, so unevenly spaced points get uneven texture steps.
        flow.length += Length(ribbon.points[i + 1] - ribbon.points[i]);
        const Vector3 s0 = side(i), s1 = side(i + 1);
        const Vector3 p0 = ribbon.points[i], p1 = ribbon.points[i + 1];
        const float u0 = float(i) / float(n - 1), u1 = float(i + 1) / float(n - 1);
        const Vector3 v[4] = {p0 - s0, p1 - s1, p1 + s1, p0 + s0};
        const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        for (int k : {0, 1, 2, 0, 2, 3})
            scratch_.insert(scratch_.end(), {v[k].x, v[k].y, v[k].z, uv[k][0], uv[k][1]});
    }
    UseBlend(ribbon.material.blend);
    const Color c = ribbon.material.color;
    const Color e = ribbon.material.emission;
    DrawQuads(scratch_, {c.r + e.r, c.g + e.g, c.b + e.b, c.a}, ribbon.beam ? 2 : 0, flow);
}

void SceneRenderer::DrawParticles(const render::ParticleDraw& p, float pixelScale) {
    if (p.style != render::ParticleStyle::Sparkle) {
        DrawStreaks(p, pixelScale);
        return;
    }
    if (!p.emitting)
        return;
    UseBlend(render::Blend::Additive);
    glUseProgram(pointProgram_);
    glUniform1i(U(pointProgram_, "uParticles"), 1);
    glUniform1f(U(pointProgram_, "uPixelScale"), pixelScale);
    glUniform4f(U(pointProgram_, "uColor"), 0.55f, 0.8f, 1.0f, 1);
    glUniform3f(U(pointProgram_, "uOrigin"), p.position.x, p.position.y, p.position.z);
    glUniform3f(U(pointProgram_, "uScale"), p.scale.x, p.scale.y, p.scale.z);
    glUniform1f(U(pointProgram_, "uTime"), p.playTime);
    // The remainder stays below 997, which a float holds exactly; a very large seed would lose its
    // low digits. A seed of 2000 gives 6.
    glUniform1f(U(pointProgram_, "uSeed"), float(p.seed % 997u));
    SetMatrix(pointProgram_, "uViewProj", list_.viewProjection);
    glBindVertexArray(particleVao_);
    glDrawArrays(GL_POINTS, 0, kParticlesPerEmitter);
}

void SceneRenderer::DrawStreaks(const render::ParticleDraw& p, float pixelScale) {
    const bool warp = p.style == render::ParticleStyle::Warp;
    // A warp ends with its emitter, while a burst goes on being drawn after emission stops, with
    // playTime passed to the shader.
    if (warp && !p.emitting)
        return;
    UseBlend(render::Blend::Additive);
    glUseProgram(streakProgram_);
    SetMatrix(streakProgram_, "uViewProj", list_.viewProjection);
    glUniform3f(U(streakProgram_, "uOrigin"), p.position.x, p.position.y, p.position.z);
    glUniform3f(U(streakProgram_, "uScale"), p.scale.x, p.scale.y, p.scale.z);
    // A warp rushes at the eye whatever way the ship points: it fills the view as it starts.
    const Vector3 up = warp ? list_.camera.rotation * Vector3::Forward() : p.up;
    glUniform3f(U(streakProgram_, "uUp"), up.x, up.y, up.z);
    glUniform1f(U(streakProgram_, "uTime"), p.playTime);
    glUniform1f(U(streakProgram_, "uSeed"), float(p.seed % 997u));
    glUniform1i(U(streakProgram_, "uStyle"), warp ? 0 : 1);
    glUniform2f(U(streakProgram_, "uViewport"), viewportWidth_, viewportHeight_);
    // In pixels of the target, like uViewport; Draw has already halved pixelScale when the target
    // is half size.
    glUniform1f(U(streakProgram_, "uWidth"), (warp ? 2.2f : 1.6f) * pixelScale);
    if (warp) {
        glUniform4f(U(streakProgram_, "uColor"), 0.7f, 0.88f, 1.0f, 1.8f);
    } else {
        glUniform4f(U(streakProgram_, "uColor"), 1.0f, 0.62f, 0.25f, 2.2f);
    }
    glDisable(GL_CULL_FACE);
    // Without the depth test a warp shows even where a mesh is nearer. Both switches go back on
    // below, as the next blended item counts on them.
    if (warp)
        glDisable(GL_DEPTH_TEST);
    glBindVertexArray(particleVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6 * (warp ? kWarpStreaks : kBurstSparks));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace sdlbackend
