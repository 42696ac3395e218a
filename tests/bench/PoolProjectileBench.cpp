// 2,000 pooled projectiles in flight: every frame 40 bolts are taken from the pool, every bolt
// moves, bolts reaching the target wall hit it through a trigger contact and return to the pool.
// Reports the time per frame and the heap allocations per frame after warm-up (tests/bench/CountingNew.h
// counts global operator new).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/ResManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "tests/bench/CountingNew.h"

namespace {

constexpr const char* kBolt = "Assets/GameData/CombatEffect/Prefab/PulseLaser_projectile_Green.prefab";
constexpr int kShotsPerFrame = 40;
constexpr float kWallZ = 50.0f;
constexpr int kBoltLayer = 10;
constexpr int kTargetLayer = 9;

int hits = 0;

// A bolt: moves its velocity along its forward axis every frame and goes back to the pool when
// it touches a target or its life time runs out.
class Bolt : public engine::ComponentOf<Bolt> {
public:
    float velocity = 1.0f;
    int life = 0;

protected:
    void OnEnable() override { life = 80; }
    void Update() override {
        GetNode().Translate({0, 0, velocity});
        if (--life <= 0)
            ResManager::Instance().RecycleOBJToPool(GetNode(), 0);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.GetNode().Layer() != kTargetLayer)
            return;
        ++hits;
        ResManager::Instance().RecycleOBJToPool(GetNode(), 0);
    }
};

struct World {
    engine::ManualClock clock;
    engine::FixedFolders folders{"/tmp", std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets"};

    World() {
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        engine::Random::Seed(7);
        ResManager::Instance().Init();
        engine::Scene& scene = engine::ActiveScene();
        ResManager::Instance().SetPool(&scene.CreateNode("Pool"));
        scene.Physics().SetLayerCollision(kBoltLayer, kBoltLayer, false);
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                engine::Node& t = scene.CreateNode("Target");
                t.SetLayer(kTargetLayer);
                t.SetLocalPosition({-40.0f + 20.0f * x, -40.0f + 20.0f * y, kWallZ});
                t.AddComponent<engine::BoxCollider>().size = {20, 20, 1};
            }
        }
    }
    ~World() {
        engine::ResetWorld();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }

    void Frame() {
        for (int i = 0; i < kShotsPerFrame; ++i) {
            engine::Vector3 at{engine::Random::Range(-49.0f, 49.0f), engine::Random::Range(-49.0f, 49.0f),
                               0.0f};
            engine::Node* bolt = ResManager::Instance().GetOBJFromPool(kBolt, at, true);
            if (!bolt)
                std::abort();
            if (!bolt->GetComponent<Bolt>())
                bolt->AddComponent<Bolt>();
            bolt->SetActive(true);
        }
        clock.Advance(1.0 / 45.0);
        engine::ActiveScene().Tick(1.0f / 45.0f);
    }
};

void BM_PoolProjectiles(benchmark::State& state) {
    World world;
    for (int i = 0; i < 200; ++i) world.Frame();  // warm-up: pools and buffers reach their size
    const PoolEntry* pool = ResManager::Instance().FindPool(kBolt);
    long long before = bench::allocations.load();
    int hitsBefore = hits;
    long long frames = 0;
    for (auto _ : state) {
        world.Frame();
        ++frames;
    }
    long long allocs = bench::allocations.load() - before;
    int live = engine::ActiveScene().Physics().ColliderCount() - 25;
    state.counters["colliders_live"] = live;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["hits_per_frame"] = static_cast<double>(hits - hitsBefore) / static_cast<double>(frames);
    std::fprintf(
        stderr,
        "PoolProjectileBench: %lld frames, %d bolts in flight, %zu free in the pool, %lld heap allocations "
        "after warm-up (%.3f per frame)\n",
        frames, live, pool ? pool->Free.Size() : 0, allocs,
        static_cast<double>(allocs) / static_cast<double>(frames));
}
BENCHMARK(BM_PoolProjectiles)->Unit(benchmark::kMicrosecond);

// The physics step alone: 2,000 moving trigger spheres in a 30-unit cube, 200 of them on a
// target layer.
void BM_PhysicsStep2000(benchmark::State& state) {
    World world;
    engine::Scene& scene = engine::ActiveScene();
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 2000; ++i) {
        engine::Node& n = scene.CreateNode("Body");
        n.SetLayer(i % 10 == 0 ? kTargetLayer : kBoltLayer);
        n.SetLocalPosition({engine::Random::Range(-15.0f, 15.0f), engine::Random::Range(-15.0f, 15.0f),
                            engine::Random::Range(-15.0f, 15.0f)});
        n.AddComponent<engine::SphereCollider>().isTrigger = true;
        bodies.push_back(&n.AddComponent<engine::Rigidbody>());
        bodies.back()->velocity = {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-5.0f, 5.0f),
                                   0.0f};
    }
    for (int i = 0; i < 20; ++i) scene.Physics().Step(1.0f / 45.0f);
    long long before = bench::allocations.load();
    long long steps = 0, contacts = 0;
    for (auto _ : state) {
        scene.Physics().Step(1.0f / 45.0f);
        contacts += scene.Physics().ContactCount();
        if (++steps % 45 == 0) {
            for (engine::Rigidbody* b : bodies) b->velocity = -b->velocity;  // stay in the cube
        }
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(steps);
    state.counters["contacts_per_step"] = static_cast<double>(contacts) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStep2000)->Unit(benchmark::kMicrosecond);

}  // namespace
