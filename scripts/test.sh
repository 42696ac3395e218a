#!/usr/bin/env bash
# Builds and runs every test: the suite with warnings as errors, the suite
# again under AddressSanitizer + UndefinedBehaviorSanitizer, the threaded
# tests under ThreadSanitizer, and a short run of each fuzzer.
#   STARFOLD_TEST_STAGES="main asan tsan fuzz"  choose stages (default: all)
#   FUZZ_SECONDS=20                               seconds per fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

stages=${STARFOLD_TEST_STAGES:-main asan tsan fuzz}
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-20}
export CTEST_OUTPUT_ON_FAILURE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Memory that system libraries keep for the life of the process (D-Bus, opened by SDL).
export LSAN_OPTIONS=suppressions=$PWD/tests/window/lsan.supp
export TSAN_OPTIONS=halt_on_error=1:suppressions=$PWD/tests/threaded/tsan.supp

configure() {  # folder, extra cmake flags...
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DSTARFOLD_WERROR=ON "$@" >/dev/null
}

stage() { echo; echo "=== $* ==="; }

for s in $stages; do
    case $s in
    main)
        stage "build (warnings as errors) and run the whole suite"
        configure build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build build/test -j "$jobs"
        ctest --test-dir build/test -j "$jobs" --timeout 300
        ;;
    asan)
        stage "AddressSanitizer + UndefinedBehaviorSanitizer: the whole suite"
        configure build/asan -DCMAKE_BUILD_TYPE=Debug -DSTARFOLD_SANITIZE=address
        cmake --build build/asan -j "$jobs"
        # The two longest simulator runs (whole policies to star 7, 4-5 minutes each under the
        # sanitizers) are left to the main stage; the shorter runs cover the same code here.
        ctest --test-dir build/asan -j "$jobs" --timeout 600 -LE bench \
            -E 'SimPolicy.ReachesTheFurthestStarWithConsistentFigures/(second|symbiosis)( |$)'
        ;;
    tsan)
        stage "ThreadSanitizer: the threaded tests"
        configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DSTARFOLD_SANITIZE=thread
        cmake --build build/tsan -j "$jobs" --target threaded_tests
        ctest --test-dir build/tsan -j "$jobs" --timeout 600 -L threaded
        ;;
    fuzz)
        stage "fuzzers, ${fuzz_seconds}s each"
        CC=clang CXX=clang++ configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARFOLD_FUZZ=ON -DSTARFOLD_WERROR=OFF
        shopt -s nullglob
        fuzzers=()
        for src in tests/fuzz/*.cpp; do fuzzers+=("$(basename "$src" .cpp)"); done
        [ ${#fuzzers[@]} -eq 0 ] && continue
        cmake --build build/fuzz -j "$jobs" --target "${fuzzers[@]}"
        for name in "${fuzzers[@]}"; do
            corpus=build/fuzz/corpus/$name
            mkdir -p "$corpus"
            seeds=()
            [ -d "tests/fuzz/seeds/$name" ] && seeds=("tests/fuzz/seeds/$name")
            echo "fuzz $name"
            "build/fuzz/tests/$name" -max_total_time="$fuzz_seconds" -print_final_stats=0 \
                "$corpus" "${seeds[@]}" 2>build/fuzz/$name.log || { tail -n 40 build/fuzz/$name.log; exit 1; }
        done
        ;;
    *) echo "test.sh: unknown stage '$s' (main, asan, tsan, fuzz)" >&2; exit 2 ;;
    esac
done
echo
echo "test.sh: all stages passed ($stages)"
