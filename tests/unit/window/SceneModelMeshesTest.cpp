#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/scene/SceneModelMeshes.h"

namespace {

using engine::render::Model;
using engine::Vector3;

Vector3 At(const sdlbackend::MeshData& m, uint32_t i) {
    return {m.vertices[i * 8], m.vertices[i * 8 + 1], m.vertices[i * 8 + 2]};
}

// Every model stays inside the unit bounds of the primitive it replaces (a node's scale and
// collider were made for that primitive), and every triangle faces the way its normals say,
// so back faces can be culled.
TEST(SceneModelMeshesTest, EveryModelFitsItsPrimitiveAndWindsOutward) {
    struct Bounds {
        Model model;
        Vector3 half;
    };
    constexpr Vector3 kCapsule{0.5f, 1.0f, 0.5f}, kCube{0.5f, 0.5f, 0.5f}, kSphere{0.5f, 0.5f, 0.5f};
    constexpr Vector3 kCylinder{0.5f, 1.0f, 0.5f};
    const Bounds cases[] = {
        {Model::Ark, kCapsule},      {Model::ArkCabin, kCapsule}, {Model::ArkEngine, {0.5f, 1.0f, 0.5f}},
        {Model::Fighter, kCube},     {Model::Cruiser, kCapsule},  {Model::Gun, kCube},
        {Model::Station, kCube},     {Model::Missile, kCapsule},  {Model::Bolt, kCapsule},
        {Model::Robot, kCapsule},    {Model::City, kCube},        {Model::Tower, kCube},
        {Model::Truss, {0.54f, 0.54f, 0.54f}}, {Model::Shell, kSphere},
        {Model::RingArc, {0.53f, 0.03f, 0.53f}},  // the ring primitive: a torus 1 across, its tube 0.06
        {Model::Gimbal, {0.53f, 0.03f, 0.53f}},  {Model::Shield, {0.53f, 0.03f, 0.53f}},
        {Model::Ejector, kCylinder},             {Model::Anchor, kCylinder},
        {Model::Climber, kCylinder},             {Model::Swarm, {0.53f, 0.03f, 0.53f}},
        {Model::Seed, kCapsule},                 {Model::Tether, kCylinder},
        {Model::Lance, kCylinder},               {Model::Nova, kSphere},
    };
    for (const Bounds& b : cases) {
        SCOPED_TRACE(static_cast<int>(b.model));
        const sdlbackend::MeshData m = sdlbackend::BuildModel(b.model);
        ASSERT_GT(m.indices.size(), 12u);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (size_t v = 0; v < m.vertices.size() / 8; ++v) {
            const Vector3 p = At(m, uint32_t(v));
            EXPECT_LE(std::fabs(p.x), b.half.x + 1e-4f);
            EXPECT_LE(std::fabs(p.y), b.half.y + 1e-4f);
            EXPECT_LE(std::fabs(p.z), b.half.z + 1e-4f);
        }
        int inward = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const uint32_t a = m.indices[t], c1 = m.indices[t + 1], c2 = m.indices[t + 2];
            const Vector3 face = engine::Cross(At(m, c1) - At(m, a), At(m, c2) - At(m, a));
            const Vector3 n{m.vertices[a * 8 + 3], m.vertices[a * 8 + 4], m.vertices[a * 8 + 5]};
            inward += engine::Dot(face, n) < 0;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_TRUE(sdlbackend::BuildModel(Model::Basic).indices.empty());
}


// The covers stand a third of a turn apart round the same axis: each is a third of the band,
// facing +z, so together they close the band and none lies over another (coinciding bands add
// their light three times over).
TEST(SceneModelMeshesTest, ACoverSpansAThirdOfTheBandRoundPlusZ) {
    const sdlbackend::MeshData m = sdlbackend::BuildModel(Model::Shield);
    ASSERT_FALSE(m.vertices.empty());
    float lowest = 10, highest = -10;
    for (size_t v = 0; v < m.vertices.size() / 8; ++v) {
        const Vector3 p = At(m, uint32_t(v));
        const float angle = std::atan2(p.z, p.x);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    const float third = 2 * engine::kPi / 3;
    EXPECT_GT(lowest, 0.5f * engine::kPi - 0.5f * third);
    EXPECT_LT(highest, 0.5f * engine::kPi + 0.5f * third);
    // It still spans most of its third: the band is closed but for small gaps between covers.
    EXPECT_GT(highest - lowest, 0.85f * third);
}

}  // namespace
