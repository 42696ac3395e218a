# Runs one benchmark briefly with --benchmark_format=json and fails unless its
# standard output is one JSON document with a "benchmarks" list: a benchmark
# that prints lines of its own on standard output breaks that format.
#   cmake -DBENCH=<path to the benchmark> -P CheckJson.cmake
execute_process(
    COMMAND ${BENCH} --benchmark_min_time=0.001 --benchmark_format=json
    OUTPUT_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BENCH} exited with ${status}")
endif()
string(JSON count ERROR_VARIABLE error LENGTH "${out}" benchmarks)
if(error)
    message(FATAL_ERROR "${BENCH}: standard output is not the benchmark JSON: ${error}\n${out}")
endif()
if(count EQUAL 0)
    message(FATAL_ERROR "${BENCH}: no benchmark ran")
endif()
