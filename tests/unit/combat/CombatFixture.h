/*
 * Sets up a small, repeatable combat world for each test and offers builders for ships, defence
 * buildings and a planet. Set-up resets the global services, points them at a private table
 * folder, a hand-driven clock and an object pool, then fills a new save record. Tests build
 * systems from platform descriptions and move time forward with Frame or Run; nothing advances
 * between those calls. Callbacks and log lines are collected in the fixture's vectors for the test
 * to inspect. The services hold pointers into the fixture, so tear-down has to detach them before
 * it is destroyed.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CombatTables.h"
#include "combat/Ammo.h"
#include "combat/CombatComponents.h"
#include "combat/CombatCtrl.h"
#include "combat/DefenceBuildings.h"
#include "combat/Planets.h"
#include "combat/PlatformRegistry.h"
#include "combat/PoolTimeout.h"
#include "combat/System_Attack.h"
#include "combat/System_Defend.h"
#include "combat/Weapons.h"
#include "core/ResManager.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/ProjectTables.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/DataManager.h"
#include "game/ListPanel.h"

// A panel that counts the building-list redraws.
class BuildListPanel : public ListPanel {
public:
    void Init() override {}
    void RefreshBuildList() override { ++buildRefreshes; }
    int buildRefreshes = 0;
};

// One weapon platform of a system built in code.
struct PlatformSetup {
    // Selects the weapon component MakeSystem adds; Heavy also gets a hidden beam child, and
    // Kamikaze a rigid body and a trigger collider.
    enum Kind { Light, Heavy, Emp, Missile, Kamikaze } kind = Light;
    int threat = 1;
    float health = 100.0f;
    float damage = 10.0f;
    float cooling = 2.0f;
    float shotTime = 0.0f;
    engine::Vector3 position{};
};

// A fresh game per test: the shipped combat bundles (built into the build folder), the building
// tables of CombatTables.h, a save record with 22 building entries and 45 plans, the timer
// on manual ticks and a seeded random source.
class CombatTest : public ::testing::Test {
protected:
    // Default step of Frame and Run: 45 frames make one second of game time.
    static constexpr float kFrame = 1.0f / 45.0f;

    void SetUp() override {
        // Singletons, scene and bundles outlive a single test in the same process, so they are
        // cleared before anything new is registered with them.
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::SetTime(&clock);
        engine::Random::Seed(11);
        // The process id and test name keep test processes that run side by side out of each
        // other's tables.
        dir = std::filesystem::temp_directory_path() /
              ("starfold_combat_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        WriteCombatTables(dir);
        TablePaths::SetStreamingAssets(dir.string());
        // The first folder is the private one with the generated tables, the second holds the
        // built bundles. The object must outlive its registration, hence the member.
        folders = std::make_unique<engine::FixedFolders>(
            dir.string(), std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        engine::SetAppFolders(folders.get());
        // The sink captures `this`, so TearDown removes it by the id kept here.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning)
                warnings.emplace_back(line);
        });
        // In manual mode the timers move only when Frame pumps them, so delays follow the test
        // clock and not real time.
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        ResManager::Instance().Init();
        pool = &engine::ActiveScene().CreateNode("Pool");
        ResManager::Instance().SetPool(pool);
        RegisterCombatComponents();
        engine::ActiveScene().Physics().SetLayerCollision(kProjectileLayer, kProjectileLayer, false);
        // Tests start at star 4; one that needs another star calls SetStar before building its
        // systems.
        SetUpGame(4);
    }

    void TearDown() override {
        // The world goes first, while the singletons, clock and folders its objects may use are
        // still in place. The clock and folder pointers are cleared last, before the members
        // behind them are destroyed.
        engine::ResetWorld();
        SingletonRegistry::ResetAll();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::Log::RemoveSink(sink);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
        TablePaths::ResetStreamingAssets();
        std::filesystem::remove_all(dir);
    }

    void SetUpGame(int star) {
        DataManager& dm = DataManager::Instance();
        // The record has to exist before SetStar below, which writes into it.
        dm.CurData = std::make_shared<PlayerData>();
        dm.CurData->CurBuildCounts = NewList<int32_t>(22, 0);
        SetStar(star);
        dm.AllBuildItemInfo.clear();
        // Each entry's ID equals its index, so tests can address a building or plan by its number.
        for (int i = 0; i < 22; ++i) {
            auto p = std::make_shared<Item_Project>();
            p->ID = i;
            dm.AllBuildItemInfo.push_back(p);
        }
        dm.AllPlanItemInfo.clear();
        for (int i = 0; i < 45; ++i) {
            auto p = std::make_shared<Item_Project>();
            p->ID = i;
            dm.AllPlanItemInfo.push_back(p);
        }
        // The manager gets pointers to this fixture here and in the callbacks below; the singleton
        // reset in TearDown drops them.
        dm.SetListPanel(&panel);
        dm.Links.ShowPopEvent = [this](int id) { popEvents.push_back(id); };
        dm.Links.TrackEvent = [this](const std::string& name, const StoryLinks::Props& props) {
            events.emplace_back(name, props);
        };
        dm.ShowAchieve = [this](int id) { achievements.push_back(id); };
    }

    // The star is kept both in the manager and in the save record; setting just one would leave
    // the two disagreeing.
    static void SetStar(int star) {
        DataManager::Instance().CurStarIndex = star;
        DataManager::Instance().CurData->CurStarIndex = star;
    }
    static PlayerData& Data() { return *DataManager::Instance().CurData; }
    static Item_Project& Building(int index) { return *DataManager::Instance().BuildProject(index); }
    static PlatformRegistry& Registry() { return PlatformRegistry::Instance(); }

    // One frame of `seconds`: timers pumped and their callbacks run, then the scene's frame.
    void Frame(float seconds = kFrame) {
        // The clock moves first because Pump reads it: a timer falling due within this step runs
        // its callback before the scene ticks.
        clock.Advance(seconds);
        TimerManager::Instance().ManualTicks()->Pump(clock.UtcSeconds());
        TimerManager::Instance().TimerUpdata();
        engine::ActiveScene().Tick(seconds);
    }
    void Run(float seconds, float step = kFrame) {
        // The slack absorbs float rounding, so Run(0.5f, 0.05f) makes 10 frames and not 11. Time
        // is rounded up to whole steps: Run(0.5f) at 1/45 s makes 23 frames, about 0.511 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) Frame(step);
    }

    // A combat system with its platforms as children, built outside the scene and then added
    // under `parent` (so that it is set up with all its platforms); by default under a group
    // node of its kind.
    engine::Node& MakeSystem(const std::string& name, FcilityType type, bool defence,
                             const std::vector<PlatformSetup>& platforms, engine::Vector3 position = {},
                             engine::Node* parent = nullptr, bool shown = true) {
        auto root = std::make_unique<engine::Node>(name);
        root->SetActive(shown);
        root->SetLocalPosition(position);
        CombatSystem* system = nullptr;
        if (defence) {
            system = &root->AddComponent<System_Defend>();
        } else {
            auto& ship = root->AddComponent<System_Attack>();
            // With no travel time and equal start and arrival points, the ship is in place from
            // the beginning instead of flying in.
            ship.ETA_Time = 0.0f;
            ship.OrgPos = position;
            ship.ArrivePos = position;
            system = &ship;
        }
        system->CurType = type;
        system->IsDefence = defence;
        // Platform i becomes child i of the system, which is what PlatformOf relies on for its
        // index.
        for (std::size_t i = 0; i < platforms.size(); ++i) {
            const PlatformSetup& s = platforms[i];
            auto child = std::make_unique<engine::Node>(name + "_W" + std::to_string(i));
            child->SetLayer(kTargetLayer);
            child->SetLocalPosition(s.position);
            WeaponPlatformBase* w = nullptr;
            switch (s.kind) {
                case PlatformSetup::Light:
                    w = &child->AddComponent<Weapon_LightBeam>();
                    break;
                case PlatformSetup::Heavy: {
                    w = &child->AddComponent<Weapon_HeavyBeam>();
                    auto beam = std::make_unique<engine::Node>("Beam");
                    // The beam starts hidden so that it does no damage until the weapon switches
                    // it on.
                    beam->SetActive(false);
                    beam->SetLocalPosition({0, 0, 1.6f});
                    beam->AddComponent<Ammo>().ammoType = AmmoType::Beam;
                    beam->AddComponent<engine::LineRenderer>();
                    beam->AddChild(std::make_unique<engine::Node>("Flare"));
                    child->AddChild(std::move(beam));
                    break;
                }
                case PlatformSetup::Emp:
                    w = &child->AddComponent<Weapon_EMPCannon>();
                    break;
                case PlatformSetup::Missile:
                    w = &child->AddComponent<Weapon_MissleLauncher>();
                    break;
                case PlatformSetup::Kamikaze:
                    w = &child->AddComponent<Weapon_Kamikaze>();
                    child->AddComponent<engine::Rigidbody>();
                    break;
            }
            w->Threat = s.threat;
            // Current and default health start equal, so a platform begins undamaged.
            w->Value_DefaultBlood = w->Value_Blood = s.health;
            w->Value_Damage = s.damage;
            w->Value_CoolingTime = s.cooling;
            w->Value_ShotTime = s.shotTime;
            w->IsDefender = defence;
            auto& collider = child->AddComponent<engine::SphereCollider>();
            collider.radius = 1.0f;
            // Just the kamikaze's sphere is a trigger; the other kinds get ordinary colliders.
            collider.isTrigger = s.kind == PlatformSetup::Kamikaze;
            root->AddChild(std::move(child));
        }
        if (!parent) {
            // Systems of one kind are siblings, so that each finds its own saved record.
            engine::Node*& group = groups[static_cast<int>(type)];
            // `group` refers to the map slot, which starts as null. Storing the new node through
            // it lets the next system of this type reuse the same parent.
            if (!group)
                group = &engine::ActiveScene().CreateNode("Group" + std::to_string(static_cast<int>(type)));
            parent = group;
        }
        // Ownership passes to the scene here; the returned reference stays valid as long as the
        // scene keeps the node.
        return engine::ActiveScene().Adopt(std::move(root), parent);
    }

    // The planet at the origin (radius 6, target layer), engaged with `defence` in its pool.
    engine::Node& MakePlanet(float defence = 1000.0f) {
        auto node = std::make_unique<engine::Node>("Planets");
        node->SetLayer(kTargetLayer);
        node->AddComponent<Planets>();
        node->AddComponent<engine::SphereCollider>().radius = 6.0f;
        // The record is filled before the planet enters the scene, so the planet finds itself
        // engaged from its first moment. Damage to it is read back from Data().StarDefence.
        Data().StarEngaged = true;
        Data().StarDefence = Data().MaxStarDefence = defence;
        return engine::ActiveScene().Adopt(std::move(node));
    }

    // Dereferences without a check: the system needs a child at `index` that carries a T. Naming a
    // derived weapon type gives access to its own fields.
    template <class T = WeaponPlatformBase>
    static T& PlatformOf(engine::Node& system, int index = 0) {
        return *system.Child(index)->GetComponent<T>();
    }
    template <class T = CombatSystem>
    static T& SystemOf(engine::Node& system) {
        return *system.GetComponent<T>();
    }

    // Shown pooled objects whose names start with `stem` (the template's file name).
    int LiveFromPool(const std::string& stem) const {
        int n = 0;
        for (int i = 0; i < pool->ChildCount(); ++i) {
            const engine::Node* c = pool->Child(i);
            // Adds 1 when the object is shown and its name begins with the stem, which ignores
            // suffixes such as "(Clone)". Only direct children of the pool node are looked at, so
            // an object parented elsewhere, like an explosion on its target, is not counted.
            n += c->ActiveSelf() && c->Name().rfind(stem, 0) == 0;
        }
        return n;
    }

    engine::ManualClock clock;
    std::filesystem::path dir;
    std::unique_ptr<engine::FixedFolders> folders;
    int sink = 0;
    // Log lines of level Warning and above, in the order they were written.
    std::vector<std::string> warnings;
    engine::Node* pool = nullptr;
    BuildListPanel panel;
    // Group nodes by facility type, owned by the scene; the pointers are dead once the world is
    // reset.
    std::map<int, engine::Node*> groups;
    std::vector<int> popEvents;
    std::vector<int> achievements;
    std::vector<std::pair<std::string, StoryLinks::Props>> events;
};
