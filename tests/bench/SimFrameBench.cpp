// Frames of the whole game, driven by the built-in player on the manual clock,
// with the shipped content from the build's StreamingAssets: start-up, the
// frame driver, the timer, story, economy, scene and combat logic, and the
// saves the game writes every in-game day (into a folder in memory when the
// machine has one). Goal on one core: 50,000 simulated frames per second.
// items_per_second is that figure.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "game/autoplay/Simulation.h"

namespace {

class BenchFolders {
public:
    BenchFolders() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "starfold-simbench-XXXXXX").string();
        data_ = mkdtemp(pattern.data()) ? pattern : std::string();
        folders_.emplace(data_, std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        engine::SetAppFolders(&*folders_);
        engine::SetPreferences(&prefs_);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
    }
    ~BenchFolders() {
        engine::SetPreferences(nullptr);
        engine::SetAppFolders(nullptr);
        std::error_code ec;
        if (!data_.empty())
            std::filesystem::remove_all(data_, ec);
    }
    // A new game for the next run.
    void ClearSaves() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::string data_;
    std::optional<engine::FixedFolders> folders_;
    engine::MemoryPrefs prefs_;
};

// A new game played for `range(0)` simulated seconds per iteration.
void BM_SimulatedPlay(benchmark::State& state) {
    BenchFolders folders;
    SimOptions options;
    options.until = {SimTarget::Kind::Seconds, static_cast<double>(state.range(0))};
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folders.ClearSaves();
        state.ResumeTiming();
        const SimResult result = RunSimulation(options);
        frames += result.frames;
        benchmark::DoNotOptimize(result.final.chatIndex);
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_SimulatedPlay)->Arg(600)->Arg(3600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
