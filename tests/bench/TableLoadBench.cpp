// Loading the packed tables against inflating the same bytes with zlib alone.
// Each table benchmark also reports `ratio_to_zlib`: its time per pass over
// the time zlib's inflate takes for the same files (the goal is below 2), and
// the loads report their heap allocations per load.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/DataTables.h"
#include "data/GameDataTableParser.h"
#include "data/LanguageTextDic.h"
#include "data/TableCodec.h"
#include "data/TableFiles.h"
#include "data/TablePaths.h"
#include "tests/bench/CountingNew.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ContentFolder() {
    return std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets";
}

std::vector<std::string> ContentFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        if (entry.path().extension() == ".data")
            files.push_back(entry.path().string());
    }
    return files;
}

// zlib alone: inflate into a buffer of the known payload size.
void InflateOnly(const std::vector<uint8_t>& file, std::vector<uint8_t>& out) {
    uLongf size = out.size();
    uncompress(out.data(), &size, file.data(), file.size());
    benchmark::DoNotOptimize(out.data());
}

struct Packed {
    std::vector<uint8_t> file;
    std::vector<uint8_t> out;  // sized to the payload
};

Packed Prepare(std::vector<uint8_t> file) {
    Packed p{std::move(file), {}};
    p.out.resize(TableCodec::Inflate(p.file, "bench").size());
    return p;
}

template <class Pass>
double SecondsPerPass(Pass&& pass, int passes) {
    const auto start = Clock::now();
    for (int i = 0; i < passes; ++i) pass();
    return std::chrono::duration<double>(Clock::now() - start).count() / passes;
}

// Every table of the shipped content through the models, files read from disk,
// against reading and inflating the same files.
void BM_LoadAllContentTables(benchmark::State& state) {
    TablePaths::SetStreamingAssets(ContentFolder());
    const std::vector<std::string> paths = ContentFiles();
    std::vector<Packed> packed;
    for (const auto& path : paths) packed.push_back(Prepare(TableFiles::ReadWhole(path)));
    const double zlib = SecondsPerPass(
        [&] {
            for (std::size_t i = 0; i < paths.size(); ++i)
                InflateOnly(TableFiles::ReadWhole(paths[i]), packed[i].out);
        },
        200);
    const long long allocationsBefore = bench::allocations.load();
    const auto start = Clock::now();
    for (auto _ : state) {
        SingletonRegistry::ResetAll();
        LoadAllTables();
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["allocs_per_load"] =
        static_cast<double>(bench::allocations.load() - allocationsBefore) / state.iterations();
    SingletonRegistry::ResetAll();
    TablePaths::ResetStreamingAssets();
    state.counters["files"] = static_cast<double>(paths.size());
    state.counters["zlib_us"] = zlib * 1e6;
    state.counters["ratio_to_zlib"] = ours / zlib;
}
BENCHMARK(BM_LoadAllContentTables)->Unit(benchmark::kMicrosecond);

// The language table alone through its model (the five language maps), file
// read from disk, against reading and inflating the same file.
void BM_LoadLanguageTexts(benchmark::State& state) {
    TablePaths::SetStreamingAssets(ContentFolder());
    const std::string path = TablePaths::PathOf(TablePaths::kLanguages, LanguageTextDic::FileName);
    Packed packed = Prepare(TableFiles::ReadWhole(path));
    const double zlib = SecondsPerPass([&] { InflateOnly(TableFiles::ReadWhole(path), packed.out); }, 500);
    const long long allocationsBefore = bench::allocations.load();
    const auto start = Clock::now();
    for (auto _ : state) {
        SingletonRegistry::ResetAll();
        benchmark::DoNotOptimize(&LanguageTextDic::Instance());
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["allocs_per_load"] =
        static_cast<double>(bench::allocations.load() - allocationsBefore) / state.iterations();
    SingletonRegistry::ResetAll();
    TablePaths::ResetStreamingAssets();
    state.counters["zlib_us"] = zlib * 1e6;
    state.counters["ratio_to_zlib"] = ours / zlib;
}
BENCHMARK(BM_LoadLanguageTexts)->Unit(benchmark::kMicrosecond);

// Every file of the shipped content from memory through the parser alone,
// reading every cell by column name, against inflating the same bytes.
void BM_ParseContentFiles(benchmark::State& state) {
    std::vector<Packed> packed;
    for (const auto& path : ContentFiles()) packed.push_back(Prepare(TableFiles::ReadWhole(path)));
    const double zlib = SecondsPerPass(
        [&] {
            for (auto& p : packed) InflateOnly(p.file, p.out);
        },
        500);
    const auto start = Clock::now();
    for (auto _ : state) {
        for (const auto& p : packed) {
            GameDataTableParser parser(p.file, "bench");
            const std::vector<std::string> names = parser.FieldName();
            while (!parser.Eof()) {
                for (const auto& name : names) benchmark::DoNotOptimize(parser.GetFieldValue(name));
                parser.Next();
            }
        }
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["zlib_us"] = zlib * 1e6;
    state.counters["ratio_to_zlib"] = ours / zlib;
}
BENCHMARK(BM_ParseContentFiles)->Unit(benchmark::kMicrosecond);

// A large table in memory: parse it and read every cell by column name,
// against inflating the same bytes.
void BM_ParseLargeTable(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    TableGrid grid;
    grid.columns = 12;
    grid.rows = rows + 3;
    std::vector<std::string> names;
    for (int j = 0; j < grid.columns; ++j) names.push_back("Column_" + std::to_string(j));
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            grid.cells.push_back(i == 0       ? names[j]
                                 : j % 3 == 0 ? std::to_string(i * 37 + j)
                                 : j % 3 == 1
                                     ? "ui://MainPackage/Item_" + std::to_string(j)
                                     : "一段较长的文本，模拟语言表里的一行说明 " + std::to_string(i));
        }
    }
    Packed packed = Prepare(TableCodec::EncodeFile(grid, TableKey::Current(), "bench"));
    const double zlib = SecondsPerPass([&] { InflateOnly(packed.file, packed.out); }, 200);
    const auto start = Clock::now();
    for (auto _ : state) {
        GameDataTableParser parser(packed.file, "bench");
        while (!parser.Eof()) {
            for (const auto& name : names) benchmark::DoNotOptimize(parser.GetFieldValue(name));
            parser.Next();
        }
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
    state.counters["zlib_us"] = zlib * 1e6;
    state.counters["ratio_to_zlib"] = ours / zlib;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(packed.out.size()));
}
BENCHMARK(BM_ParseLargeTable)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
