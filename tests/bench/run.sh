#!/usr/bin/env bash
# Runs the benchmarks for real figures: an optimised build of their own
# (build/bench, Release), each benchmark pinned to one core and repeated.
#
#   bash tests/bench/run.sh                  every benchmark
#   bash tests/bench/run.sh TableLoadBench   only the ones named
#
# STARFOLD_BENCH_CORE    the core to run on (default: the last one; pick a quiet one)
# STARFOLD_BENCH_REPEAT  repetitions of each benchmark (default 3)
# STARFOLD_BENCH_OUT     a folder: each benchmark also writes NAME.json there
# Extra Google Benchmark flags go in STARFOLD_BENCH_FLAGS, e.g.
#   STARFOLD_BENCH_FLAGS=--benchmark_filter=BM_LoadAllContentTables
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/bench"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for source in "$root"/tests/bench/*.cpp; do names+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" -j 4 --target "${names[@]}"

core=${STARFOLD_BENCH_CORE:-$(($(nproc) - 1))}
repeat=${STARFOLD_BENCH_REPEAT:-3}
read -r -a extra <<<"${STARFOLD_BENCH_FLAGS:-}"
for name in "${names[@]}"; do
    flags=(--benchmark_repetitions="$repeat" "${extra[@]}")
    if [ -n "${STARFOLD_BENCH_OUT:-}" ]; then
        mkdir -p "$STARFOLD_BENCH_OUT"
        flags+=(--benchmark_out="$STARFOLD_BENCH_OUT/$name.json" --benchmark_out_format=json)
    fi
    echo "== $name on core $core" >&2
    taskset -c "$core" "$build/tests/$name" "${flags[@]}"
done
