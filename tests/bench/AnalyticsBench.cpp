#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/analytics/JsonLinesSink.h"
#include "services/Analytics.h"

namespace {

// A folder for the benchmark's file, removed afterwards.
struct BenchDir {
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starfold-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The main thread's share of one event: building the record and handing it to the sink.
// The worker formats and writes meanwhile.
void BM_SinkSend(benchmark::State& state) {
    BenchDir dir;
    engine::analytics::JsonLinesSink sink(dir.path + "/analytics.jsonl");
    for (auto _ : state) {
        engine::analytics::Record record;
        record.utcSeconds = 1700000000.0;
        record.distinctId = "0123456789abcdef";
        record.name = "step";
        record.properties.emplace("curStep", std::string("飞船拼装_3"));
        sink.Send(std::move(record));
    }
    sink.Flush();
}
BENCHMARK(BM_SinkSend);

// One event as the game sends it: the analytics service adds the super properties.
void BM_TrackEvent(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    BenchDir dir;
    engine::analytics::JsonLinesSink sink(dir.path + "/analytics.jsonl");
    Analytics& analytics = Analytics::Instance();
    analytics.SetSink(&sink);
    analytics.Identify("0123456789abcdef");
    analytics.SetSuperProperties({{"channel", std::string("desktop")}});
    const Analytics::Properties props{{"curStep", std::string("飞船拼装_3")}};
    for (auto _ : state) analytics.Track("step", props);
    sink.Flush();
    analytics.SetSink(nullptr);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_TrackEvent);

// A purchase's event-log event as the game's link sends it: eight text properties turned into
// a record for the local file.
void BM_GameEventLogEvent(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    BenchDir dir;
    engine::analytics::JsonLinesSink sink(dir.path + "/analytics.jsonl");
    Analytics& analytics = Analytics::Instance();
    analytics.SetSink(&sink);
    analytics.Identify("0123456789abcdef");
    analytics.SetSuperProperties({{"channel", std::string("desktop")}});
    const std::map<std::string, std::string> props{
        {"sceneid", "103"},    {"bufftype", "设施建造机"}, {"buffid", "104"}, {"buffname", "Solar panel"},
        {"uptype", "建造"},    {"bef", "3"},               {"af", "4"},       {"reason", "消耗能量"}};
    for (auto _ : state) SendGameEvent("lumaro_game_bufflevelup", props);
    sink.Flush();
    analytics.SetSink(nullptr);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_GameEventLogEvent);

}  // namespace
