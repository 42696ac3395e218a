#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

// A fresh world per test with a manual clock, and the log lines written meanwhile.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetWorld();
        engine::SetTime(&clock);
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::ResetWorld();
        engine::Log::RemoveSink(sink);
        engine::SetTime(nullptr);
    }
    // Advances the clock and runs one frame of the active scene.
    void Frame(float dt = 0.1f) {
        clock.Advance(dt);
        clock.SetDeltaTime(dt);
        scene().Tick(dt);
    }
    engine::Scene& scene() { return engine::ActiveScene(); }
    bool Logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    engine::ManualClock clock;
    std::vector<std::string> logs;
    int sink = 0;
};

inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
