// One frame of the fullest siege: star 6, every defence building of the siege scene built and
// armed, the whole star-6 fleet ordered (the super-large ship that launches swarm craft, four
// large, seven medium ships, six fighter squadrons) and reinforcements every 10 s. Destroyed
// buildings are rebuilt every 5 s so the fight stays at full size. Reports the time per frame and
// the heap allocations per frame and per shot after warm-up (tests/bench/CountingNew.h counts
// global operator new). A second run reports how the siege goes without rebuilding, for the balance.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "combat/CombatCtrl.h"
#include "tests/bench/CountingNew.h"
#include "tests/bench/SiegeWorld.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;

using sfbench::SiegeWorld;

void BM_SiegeFrame(benchmark::State& state) {
    SiegeWorld world;
    const int rebuildFrames = 5 * 45;
    int frame = 0;
    auto step = [&] {
        world.Frame();
        if (++frame % rebuildFrames == 0)
            world.Rebuild();
    };
    for (int i = 0; i < 60 * 45; ++i) step();  // warm-up: one minute of siege, pools at their size
    const long long shotsBefore = SiegeWorld::Shots();
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    const long long allocs = bench::allocations.load() - before;
    const long long shots = SiegeWorld::Shots() - shotsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["shots_per_frame"] = static_cast<double>(shots) / static_cast<double>(frames);
    state.counters["colliders"] = engine::ActiveScene().Physics().ColliderCount();
    std::fprintf(
        stderr,
        "SiegeFrameBench: %lld frames, %d of %zu buildings and %d of %zu ships shown, %d colliders, %lld "
        "shots "
        "(%.2f per frame), %lld heap allocations after warm-up (%.3f per frame, %.4f per shot)\n",
        frames, world.Shown(world.buildings), world.buildings.size(), world.Shown(world.ships),
        world.ships.size(), engine::ActiveScene().Physics().ColliderCount(), shots,
        static_cast<double>(shots) / static_cast<double>(frames), allocs,
        static_cast<double>(allocs) / static_cast<double>(frames),
        shots ? static_cast<double>(allocs) / static_cast<double>(shots) : 0.0);
}
BENCHMARK(BM_SiegeFrame)->Unit(benchmark::kMicrosecond);

// The same fleet and defence once every ship has arrived, with no reinforcements and every
// platform too strong to die: nothing appears, dies or is rebuilt any more and every platform
// keeps firing. At star 5, so that the super-large ship launches no swarm craft (a new swarm is
// copied from its template while the last one still flies). Whatever is allocated here is
// allocated by the shooting itself.
void BM_SiegeShotsOnly(benchmark::State& state) {
    SiegeWorld world(5);
    CombatCtrl::Instance->SetNum(1, 4, 7, 6, 10.0f, false);
    for (int i = 0; i < 30 * 45; ++i) world.Frame();
    world.Rebuild();
    std::vector<WeaponPlatformBase*> platforms;
    engine::ActiveScene().FindComponents(platforms, true);
    for (WeaponPlatformBase* p : platforms) p->Value_DefaultBlood = p->Value_Blood = 1e12f;
    for (int i = 0; i < 30 * 45; ++i) world.Frame();
    const long long shotsBefore = SiegeWorld::Shots();
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        world.Frame();
        ++frames;
    }
    const long long allocs = bench::allocations.load() - before;
    const long long shots = SiegeWorld::Shots() - shotsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["shots_per_frame"] = static_cast<double>(shots) / static_cast<double>(frames);
    std::fprintf(stderr, "SiegeShotsOnly: %lld frames, %lld shots, %lld heap allocations (%.4f per shot)\n",
                 frames, shots, allocs,
                 shots ? static_cast<double>(allocs) / static_cast<double>(shots) : 0.0);
}
BENCHMARK(BM_SiegeShotsOnly)->Unit(benchmark::kMicrosecond);

// The balance: three minutes of the star-6 siege with every building built once and none
// rebuilt; reports the planet's defence and the losses of both sides each minute.
void BM_SiegeBalance(benchmark::State& state) {
    for (auto _ : state) {
        SiegeWorld world;
        for (int minute = 1; minute <= 3; ++minute) {
            for (int i = 0; i < 60 * 45; ++i) world.Frame();
            const PlayerData& d = *DataManager::Instance().CurData;
            std::fprintf(
                stderr,
                "SiegeBalance: after %d min: planet defence %.0f of %.0f, %d buildings lost, %d of %zu "
                "left, %d of %zu ships shown, %lld ship explosions\n",
                minute, d.StarDefence, d.MaxStarDefence, world.panel.lost, world.Shown(world.buildings),
                world.buildings.size(), world.Shown(world.ships), world.ships.size(),
                SiegeWorld::ShipExplosions());
        }
    }
}
BENCHMARK(BM_SiegeBalance)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
