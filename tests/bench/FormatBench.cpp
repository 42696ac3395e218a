/*
 * Times three text conversions of the engine: a composite format with two arguments, a float's
 * default text and a double in the "F2" format.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Format.h"

namespace {

void BM_CompositeFormat(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Format("{0} of {1:N0}", ++i, 1234567.891));
}
BENCHMARK(BM_CompositeFormat);

void BM_FloatGeneralText(benchmark::State& state) {
    float value = 1.0f;
    for (auto _ : state) {
        value += 0.37f;
        benchmark::DoNotOptimize(engine::ToString(value));
    }
}
BENCHMARK(BM_FloatGeneralText);

void BM_FixedTwoDecimals(benchmark::State& state) {
    double value = 0.0;
    for (auto _ : state) {
        // The value grows each pass, so 1.25, 2.5, 3.75 and so on are formatted rather than one
        // constant.
        value += 1.25;
        benchmark::DoNotOptimize(engine::ToString(value, "F2"));
    }
}
BENCHMARK(BM_FixedTwoDecimals);

}  // namespace
