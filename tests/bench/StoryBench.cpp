#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Singleton.h"
#include "game/DataManager.h"
#include "game/ScriptReferences.h"
#include "game/ScriptTables.h"

namespace {

// Building every script table from its declarative form (done once at start-up).
void BM_BuildScriptTables(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlanScripts());
        benchmark::DoNotOptimize(UpgradeScripts());
        benchmark::DoNotOptimize(BuildingScripts());
        benchmark::DoNotOptimize(ChatRowEffects());
        benchmark::DoNotOptimize(ChatAnswerScripts());
        benchmark::DoNotOptimize(ChatConditions());
    }
}
BENCHMARK(BM_BuildScriptTables)->Unit(benchmark::kMicrosecond);

void BM_ScriptReferences(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ScriptReferences());
}
BENCHMARK(BM_ScriptReferences)->Unit(benchmark::kMicrosecond);

// One frame of the chat pacing while the story waits on a row's condition
// (plan 41 owned and the wait over): the per-frame cost of a waiting story.
void BM_PacingFrameOnACondition(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    DataManager& dm = DataManager::Instance();
    dm.CurData = std::make_shared<PlayerData>();
    dm.CurData->ItemChatInfos = NewList<bool>(3000, false);
    for (int i = 0; i < 3000; ++i) {
        auto row = std::make_shared<Item_LineFeed>();
        row->ID = i;
        row->NextID = i == 2283 ? -4 : -3;
        dm.AllChatItemInfo.push_back(row);
    }
    for (int i = 0; i < 68; ++i) {
        auto plan = std::make_shared<Item_Project>();
        plan->ID = i;
        dm.AllPlanItemInfo.push_back(plan);
    }
    dm.AllPlanItemInfo[41]->IsOwn = true;
    dm.CurData->DelayTime = 1e9f;
    dm.CurData->StartDelayTime = "2026/01/01 00:00:00";
    dm.InitActions();
    dm.AllChatItemInfo[2283]->IsShow = true;
    dm.CurData->CurChatIndex = 2283;
    for (auto _ : state) {
        dm.UpdataActions();
        benchmark::DoNotOptimize(dm.CurData->CurChatIndex);
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PacingFrameOnACondition);

}  // namespace
