/*
 * Gives scene tests a whole game in memory whose time moves only when the test says so. SetUp
 * resets the singletons and the world and fills an empty record; the test then edits that record,
 * calls Start, and steps with Frame or Run. Values written before Start are what the managers find
 * at start-up, and values written after it are picked up by a later Frame. Frame, MM and Cam need
 * the managers, so they may be used only once Start has succeeded.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "scene/GameScene.h"
#include "scene/ModelManager.h"

// A fresh game per test: the shipped scene description, a player record, a building list
// whose counts the test sets, a manual clock and the timer on manual ticks.
class SceneTest : public ::testing::Test {
protected:
    // Rows have IDs 0 to 25, so 25 is the highest position SetBuild can be given.
    static constexpr int kBuildRows = 26;
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        // Installed before the timers are initialised, so set-up code that asks the engine for the
        // time already gets test time.
        engine::SetTime(&clock);
        TimerManager& timers = TimerManager::Instance();
        timers.SetTickMode(TimerTickMode::Manual);
        timers.Init(20);
        // A star arrival reprices the buildings from the shipped tables.
        TablePaths::SetStreamingAssets(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        DataManager& dm = DataManager::Instance();
        dm.CurData = std::make_shared<PlayerData>();
        // The three lists grow together, one entry per ID, so that one index fits them all. They
        // start empty because the singletons were reset above.
        for (int i = 0; i < kBuildRows; ++i) {
            auto p = std::make_shared<Item_Project>();
            p->ID = i;
            dm.AllBuildItemInfo.push_back(p);
            dm.CurData->CurBuildCounts->push_back(0);
            dm.CurData->ItemBuildInfos->push_back(Boolen{{false, false, false, false}});
        }
        // An event is stored as "name:step", with nothing after the colon when it has no curStep.
        dm.Links.TrackEvent = [this](const std::string& name, const StoryLinks::Props& props) {
            events.push_back(name + ":" + (props.count("curStep") ? props.at("curStep") : ""));
        };
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed first and must not outlive it; the
        // clock is a member too and is detached below.
        engine::Log::RemoveSink(sink);
        engine::ResetWorld();
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
        engine::SetTime(nullptr);
    }

    static std::string ReadAsset(const std::string& name) {
        std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/assets/scene/" + name);
        // A file that cannot be opened yields an empty string here, not an error.
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Loads the scene (with the siege groups when `siege`) and runs the managers' start-up, as
    // the game does.
    void Start(bool siege = false) {
        std::string error;
        std::vector<gamescene::Part> parts{{"HomeSystem.json", ReadAsset("HomeSystem.json")}};
        if (siege)
            parts.push_back({"Siege.json", ReadAsset("Siege.json")});
        // A fatal assertion ends only Start: the Init calls are skipped, and the calling test goes
        // on with its next line.
        ASSERT_TRUE(gamescene::Build(engine::ActiveScene(), ReadAsset("GameScene.json"), parts, &error))
            << error;
        ASSERT_NE(CamManager::Instance, nullptr);
        ASSERT_NE(ModelManager::Instance, nullptr);
        CamManager::Instance->Init();
        ModelManager::Instance->Init();
    }

    PlayerData& D() { return *DataManager::Instance().CurData; }
    ModelManager& MM() { return *ModelManager::Instance; }
    CamManager& Cam() { return *CamManager::Instance; }
    engine::Node* Find(const std::string& path) { return engine::ActiveScene().Find(path); }

    // Only writes the numbers; nothing on screen changes until the managers next run.
    void SetBuild(int position, int cur, int need, int max = 0) {
        auto* p = DataManager::Instance().BuildProject(position);
        p->CurCount = cur;
        p->NeedValue = need;
        p->CurMaxNum = max;
    }

    // One frame as the game runs it: due timers, the managers, then the scene and its tweens.
    void Frame(float dt = kFrame) {
        // Time moves first, so a timer falling due within this step fires before the managers look
        // at the state.
        clock.Advance(dt);
        TimerManager& timers = TimerManager::Instance();
        if (auto* ticks = timers.ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        timers.TimerUpdata();
        Cam().OnUpdata();
        MM().OnUpdata();
        engine::ActiveScene().Tick(dt);
    }
    void Run(double seconds) {
        // Rounding matters: 0.05f is slightly above 0.05, so 4.9 / kFrame is just under 98 and
        // truncation would lose a frame.
        for (int n = static_cast<int>(std::lround(seconds / kFrame)); n > 0; --n) Frame();
    }

    int ShownChildren(const std::string& path) {
        engine::Node* n = Find(path);
        int shown = 0;
        // Counts the children's own flags, even under a hidden parent; a missing path gives 0.
        for (int i = 0; n && i < n->ChildCount(); ++i) shown += n->Child(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Find(path);
        // False means hidden or absent, so it does not tell the two apart.
        return n && n->ActiveSelf();
    }
    bool LoggedContaining(const std::string& text) const {
        for (const auto& l : logs) {
            if (l.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::ManualClock clock;
    std::vector<std::string> events;
    std::vector<std::string> logs;
    int sink = 0;
};
