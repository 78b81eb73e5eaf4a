// Benchmarks of the computer players on the positions that ship with the game.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
