/*
 * Steps a fresh scene with a manual clock to check particle playback, trail history and line
 * positions. Each test puts a component on a node and then changes its state. Where time matters,
 * frames are run through the fixture.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Renderers.h"

using engine::Node;

using RenderDataTest = SceneTest;

TEST_F(RenderDataTest, ParticleSystemsPlayOnShowAndStopAfterTheirDuration) {
    Node& fx = scene().CreateNode("Explosion");
    fx.SetActive(false);
    auto& ps = fx.AddComponent<engine::ParticleSystem>();
    ps.loop = false;
    ps.duration = 1.0f;
    EXPECT_FALSE(ps.IsPlaying());
    fx.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    // Nine steps reach about 0.9 s of the 1.0 s duration, and the next step of 0.2 s passes it, so
    // neither check rests on float rounding.
    for (int i = 0; i < 9; ++i) Frame(0.1f);
    EXPECT_TRUE(ps.IsPlaying());
    Frame(0.2f);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(RenderDataTest, TrailsKeepTheirRecentPositionsForTheirTime) {
    Node& missile = scene().CreateNode("Missle");
    auto& trail = missile.AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
    for (int i = 1; i <= 10; ++i) {
        missile.SetLocalPosition({0, 0, static_cast<float>(i)});
        Frame(0.1f);
    }
    ASSERT_FALSE(trail.Points().empty());
    // With 0.1 s frames, 0.5 s of history spans z 5 to z 10, at most six points.
    EXPECT_LE(trail.Points().size(), 6u);
    EXPECT_EQ(trail.Points().back().position.z, 10.0f);
    EXPECT_GE(trail.Points().front().position.z, 5.0f);
    trail.emitting = false;
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(RenderDataTest, LineEndPointsAreCheckedAgainstTheirCount) {
    Node& beam = scene().CreateNode("Beam");
    auto& line = beam.AddComponent<engine::LineRenderer>();
    ASSERT_EQ(line.PositionCount(), 2);
    line.SetPosition(1, {0, 0, 60});
    EXPECT_EQ(line.GetPosition(1).z, 60.0f);
    line.SetPosition(2, {0, 0, 1});
    EXPECT_TRUE(Logged("position index 2 outside 0..1"));
}
