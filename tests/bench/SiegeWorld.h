#pragma once
// The fullest siege for benchmarks (the world of SiegeFrameBench): star 6 (or 5), every defence building of
// the siege scene built and armed, the whole fleet ordered (the super-large ship, four large, seven medium
// ships, six fighter squadrons) and reinforcements every 10 s; Rebuild buys every destroyed
// building again so the fight stays at full size.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatCtrl.h"
#include "combat/CombatSystem.h"
#include "combat/Planets.h"
#include "combat/SiegeScene.h"
#include "combat/WeaponPlatformBase.h"
#include "core/PoolMember.h"
#include "core/ResManager.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "data/TablePaths.h"
#include "scene/SceneComponents.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/scene/Scene.h"
#include "game/DataManager.h"
#include "game/ListPanel.h"
#include "tests/unit/combat/CombatTables.h"

namespace sfbench {

constexpr float kFrame = 1.0f / 45.0f;

// Counts the defence buildings lost (each loss redraws the building list).
class LossPanel : public ListPanel {
public:
    void Init() override {}
    void RefreshBuildList() override { ++lost; }
    int lost = 0;
};

struct SiegeWorld {
    engine::ManualClock clock;
    std::filesystem::path tables;
    std::unique_ptr<engine::FixedFolders> folders;
    LossPanel panel;
    engine::Node* attack = nullptr;
    engine::Node* defence = nullptr;
    std::vector<CombatSystem*> buildings;
    std::vector<CombatSystem*> ships;

    // The siege at `star` (6: the super-large ship is the one that launches swarm craft, 5: the
    // other one); the plan that arms the super-large barrier there is owned.
    explicit SiegeWorld(int star = 6) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::SetTime(&clock);
        engine::Random::Seed(7);
        tables =
            std::filesystem::temp_directory_path() / ("starfold_siege_bench_" + std::to_string(::getpid()));
        WriteCombatTables(tables);
        TablePaths::SetStreamingAssets(tables.string());
        folders = std::make_unique<engine::FixedFolders>(
            tables.string(), std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        engine::SetAppFolders(folders.get());
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        ResManager::Instance().Init();
        ResManager::Instance().SetPool(&engine::ActiveScene().CreateNode("Pool"));

        DataManager& dm = DataManager::Instance();
        dm.CurData = std::make_shared<PlayerData>();
        dm.CurData->CurBuildCounts = NewList<int32_t>(22, 0);
        dm.CurStarIndex = dm.CurData->CurStarIndex = star;
        const int armingPlan = star == 5 ? 33 : 41;
        for (int i = 0; i < 22; ++i) {
            auto p = std::make_shared<Item_Project>();
            p->ID = i;
            p->CurCount = 60;
            dm.AllBuildItemInfo.push_back(p);
        }
        for (int i = 0; i < 45; ++i) {
            auto p = std::make_shared<Item_Project>();
            p->ID = i;
            p->IsOwn = i == armingPlan;
            dm.AllPlanItemInfo.push_back(p);
        }
        dm.SetListPanel(&panel);
        dm.CurData->StarEngaged = true;
        dm.CurData->StarDefence = dm.CurData->MaxStarDefence = 100000.0f;

        std::string error;
        RegisterSceneComponents();
        if (!SiegeScene::Load(engine::ActiveScene(), &error)) {
            std::fprintf(stderr, "SiegeFrameBench: %s\n", error.c_str());
            std::abort();
        }
        if (CombatCtrl::Instance)
            CombatCtrl::Instance->Init();
        attack = engine::ActiveScene().Find(SiegeScene::kAttackRoot);
        defence = engine::ActiveScene().Find(SiegeScene::kDefenceRoot);
        for (engine::Node* root : {defence, attack}) {
            for (int g = 0; g < root->ChildCount(); ++g) {
                for (int i = 0; i < root->Child(g)->ChildCount(); ++i) {
                    auto* s = root->Child(g)->Child(i)->GetComponent<CombatSystem>();
                    (root == defence ? buildings : ships).push_back(s);
                }
            }
        }
        Rebuild();
        CombatCtrl::Instance->SetNum(1, 4, 7, 6, 10.0f, true);
    }
    ~SiegeWorld() {
        engine::ResetWorld();
        SingletonRegistry::ResetAll();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
        TablePaths::ResetStreamingAssets();
        std::filesystem::remove_all(tables);
    }

    // Every destroyed defence building is bought again.
    void Rebuild() {
        for (CombatSystem* s : buildings) s->GetNode().SetActive(true);
    }
    void Frame() {
        clock.Advance(kFrame);
        TimerManager::Instance().ManualTicks()->Pump(clock.UtcSeconds());
        TimerManager::Instance().TimerUpdata();
        engine::ActiveScene().Tick(kFrame);
    }
    int Shown(const std::vector<CombatSystem*>& systems) const {
        int n = 0;
        for (CombatSystem* s : systems) n += s->GetNode().ActiveInHierarchy();
        return n;
    }
    // Objects handed out by the pool so far whose names start with one of `stems`.
    static long long HandOuts(std::initializer_list<std::string_view> stems) {
        long long n = 0;
        engine::Node* pool = ResManager::Instance().Pool();
        for (int i = 0; i < pool->ChildCount(); ++i) {
            engine::Node* obj = pool->Child(i);
            const std::string& name = obj->Name();
            bool match = false;
            for (std::string_view stem : stems) match = match || name.rfind(stem, 0) == 0;
            if (!match)
                continue;
            if (auto* member = obj->GetComponent<PoolMember>())
                n += member->handOuts + 1;
        }
        return n;
    }
    static long long Shots() { return HandOuts({"PulseLaser", "PlasmaGun_projectile", "Missle("}); }
    // Large and medium ships destroyed (each leaves a ship explosion; so do medium barriers).
    static long long ShipExplosions() { return HandOuts({"Explosion_Ship"}); }
};

}  // namespace sfbench
