/*
 * Lets two threads send numbered records through one sink with flushes in between, then reads the
 * file back and compares its line count with the number of distinct records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/JsonLinesSink.h"
#include "tests/unit/engine/TempDir.h"

namespace {

// Records sent while the worker writes, with flushes in between, all end up in the file
// exactly once, each line whole.
TEST(AnalyticsSinkThreads, SendsDuringWritesAndFlushesLoseNothing) {
    TempDir dir;
    const std::string path = dir / "a.jsonl";
    constexpr int kPerThread = 2000;
    {
        engine::analytics::JsonLinesSink sink(path);
        auto send = [&](int thread) {
            for (int i = 0; i < kPerThread; ++i) {
                engine::analytics::Record r;
                r.name = "e";
                // Thread 0 numbers its records 0 to 1999 and thread 1 numbers them 2000 to 3999,
                // so no two records share a value.
                r.properties.emplace("n", int64_t{thread * kPerThread + i});
                sink.Send(std::move(r));
                if (i % 500 == 0)
                    sink.Flush();
            }
        };
        std::thread other(send, 1);
        send(0);
        other.join();
    }
    // Read after the inner scope has destroyed the sink. A repeated record would raise lines but
    // not seen, so both must be 4000.
    std::ifstream in(path);
    std::set<int64_t> seen;
    size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        seen.insert(nlohmann::json::parse(line)["properties"]["n"].get<int64_t>());
    EXPECT_EQ(lines, 2u * kPerThread);
    EXPECT_EQ(seen.size(), 2u * kPerThread);
}

}  // namespace
