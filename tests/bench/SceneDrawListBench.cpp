// Building the scene's draw list (visible renderers, world matrices, material values, camera
// matrices, sort order) for the fullest siege: every building and ship of the siege scene shown
// and fighting, a minute into the battle so missiles, beams and explosions are in flight. The
// siege advances one frame between builds (not timed); a portrait phone viewport, the camera
// high above the defence ring so that the whole battle is in view.

#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/render/SceneDrawList.h"
#include "engine/scene/Scene.h"
#include "tests/bench/SiegeWorld.h"

namespace {

void BM_SceneDrawList(benchmark::State& state) {
    sfbench::SiegeWorld world;
    int frame = 0;
    auto step = [&] {
        world.Frame();
        if (++frame % (5 * 45) == 0)
            world.Rebuild();
    };
    engine::Node& eye = engine::ActiveScene().CreateNode("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 60;
    eye.SetLocalPosition({0, 60, 40});
    eye.LookAt({0, 0, -70});
    for (int i = 0; i < 60 * 45; ++i) step();
    engine::render::SceneDrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        engine::render::BuildDrawList(engine::ActiveScene(), 1080.0f / 1920.0f, list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["opaque"] = static_cast<double>(list.opaque.size());
    state.counters["blended"] = static_cast<double>(list.blended.size());
    state.counters["ribbons"] = static_cast<double>(list.ribbons.size());
    state.counters["particles"] = static_cast<double>(list.particles.size());
}
BENCHMARK(BM_SceneDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
