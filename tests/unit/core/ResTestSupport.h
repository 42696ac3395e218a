/*
 * Gives the resource tests an isolated game to run in and helpers to fill it with bundle files.
 * SetUp points the engine's global clock, folders and log at members of the fixture, and TearDown
 * detaches them again before those members are destroyed. A test writes its bundles and
 * configuration first, then calls Init on the ResManager itself, and uses Run to let time pass.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ResManager.h"
#include "core/TimerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/scene/Scene.h"

// Compares per axis with a tolerance of 0.0001, so float rounding does not fail a test.
inline void ExpectNearPos(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A fresh game per test: an empty scene, a manual clock, the timer on manual ticks, a bundle
// folder of the test's own, and the log lines written meanwhile.
class ResTest : public ::testing::Test {
protected:
    // The order matters: old singletons and bundles go first, the clock is in place before the
    // timer starts, and the tick mode is chosen before Init creates the tick source.
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::SetTime(&clock);
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("starfold_res_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        folders = std::make_unique<engine::FixedFolders>(dir.string(), dir.string());
        engine::SetAppFolders(folders.get());
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
    }
    // Singletons are dropped while the clock and folders still exist. The sink must go too,
    // because its lambda holds this fixture's address.
    void TearDown() override {
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::Log::RemoveSink(sink);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
        std::filesystem::remove_all(dir);
    }

    void WriteBundle(const std::string& name, const Files& files) {
        std::string error;
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(engine::WriteBundle((dir / name).string(), files, &error)) << error;
    }
    // A configdata bundle whose configuration lists (path, bundle, asset, dependencies).
    struct Entry {
        std::string path, bundle, asset;
        std::vector<std::string> depends;
    };
    // The checksum comes from PathCRC itself, so each entry agrees with its path.
    void WriteConfig(const std::vector<Entry>& entries) {
        nlohmann::json list = nlohmann::json::array();
        for (const Entry& e : entries) {
            list.push_back({{"ResPath", e.path},
                            {"ResCRC", ResManager::PathCRC(e.path)},
                            {"ABName", e.bundle},
                            {"AssetName", e.asset},
                            {"DependABs", e.depends}});
        }
        WriteBundle("configdata", {{"ABLoadConfig.json", nlohmann::json{{"ABResList", list}}.dump()}});
    }
    static std::string Template(const std::string& name, bool active = true) {
        return nlohmann::json{{"node", {{"name", name}, {"active", active}}}}.dump();
    }
    // Runs `seconds` of frames of 0.05 s: clock, timer ticks, timer callbacks, scene.
    void Run(double seconds) {
        // The 1e-9 slack absorbs rounding in the repeated sum of 0.05, which could otherwise add a
        // frame. Run(0.1) gives exactly two frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock.Advance(0.05);
            clock.SetDeltaTime(0.05f);
            // The clock has already moved, so the ticks see the new time. Callbacks they queue run
            // in the next call, before the scene's own tick.
            TimerManager::Instance().ManualTicks()->Pump(clock.UtcSeconds());
            TimerManager::Instance().TimerUpdata();
            engine::ActiveScene().Tick(0.05f);
        }
    }
    // Searches every line caught since SetUp, so an earlier message can also satisfy a later
    // check.
    bool Logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    ResManager& res() { return ResManager::Instance(); }

    engine::ManualClock clock;
    std::filesystem::path dir;
    std::unique_ptr<engine::FixedFolders> folders;
    std::vector<std::string> logs;
    int sink = 0;
};
