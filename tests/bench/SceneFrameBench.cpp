// Frame time of drawing the fullest siege (see SiegeWorld.h) in a 1080x1920 window: the scene
// renderer's whole frame (draw list, GL submission, copy into the window, the swap) with the
// GPU finished, the siege advancing one frame between draws (not timed). Reports the median
// and 99th percentile; needs a display (run it under xvfb-run, LIBGL_ALWAYS_SOFTWARE=1 for
// Mesa's software renderer). SCENE_BENCH_SHOT=FILE writes the last frame as a PNG.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "backends/sdl/FrameStats.h"
#include "backends/sdl/PngFile.h"
#include "backends/sdl/Window.h"
#include "backends/sdl/scene/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "tests/bench/SiegeWorld.h"

namespace {

sdlbackend::RgbaImage ReadFrame(int width, int height) {
    sdlbackend::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    sdlbackend::RgbaImage flipped = image;
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(image.pixels.begin() + std::ptrdiff_t(size_t(y) * row), row,
                    flipped.pixels.begin() + std::ptrdiff_t(size_t(height - 1 - y) * row));
    for (size_t i = 3; i < flipped.pixels.size(); i += 4) flipped.pixels[i] = 255;
    return flipped;
}

void BM_SceneFrame(benchmark::State& state) {
    std::string error;
    auto window = sdlbackend::Window::Open({1080, 1920, "SceneFrameBench"}, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        for (auto _ : state) {
        }
        return;
    }
    sfbench::SiegeWorld world;
    engine::Node& eye = engine::ActiveScene().CreateNode("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 60;
    eye.SetLocalPosition({0, 60, 40});
    eye.LookAt({0, 0, -70});
    int frame = 0;
    auto step = [&] {
        world.Frame();
        if (++frame % (5 * 45) == 0)
            world.Rebuild();
    };
    for (int i = 0; i < 60 * 45; ++i) step();
    sdlbackend::SceneRenderer renderer;
    const sdlbackend::ViewMapping view = window->Mapping();
    const int w = view.DrawableWidth(), h = view.DrawableHeight();
    sdlbackend::FrameStats stats;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw(engine::ActiveScene(), 0, 0, w, h, float(w) / float(view.WindowWidth()));
        glFinish();
        window->Swap();
        stats.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const sdlbackend::FrameSummary summary = stats.Summary();
    state.counters["median_ms"] = summary.medianMs;
    state.counters["p99_ms"] = summary.p99Ms;
    state.counters["meshes"] =
        double(renderer.LastList().opaque.size() + renderer.LastList().blendedMeshes.size());
    if (const char* shot = std::getenv("SCENE_BENCH_SHOT")) {
        renderer.Draw(engine::ActiveScene(), 0, 0, w, h, float(w) / float(view.WindowWidth()));
        if (!sdlbackend::WritePng(shot, ReadFrame(w, h), &error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
