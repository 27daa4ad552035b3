#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

// For a benchmark whose cases are set against each other in a ratio. One long run of each case, one after the other,
// measures the machine as much as the code when others share it: a busy spell that falls on one case alone moves the
// ratio by half or twice. So each case runs in many short repetitions, which tools/bench lets take turns, and the
// quickest repetition of each is what the ratio reads.
inline void ShowQuickest(benchmark::internal::Benchmark* benchmark) {
  benchmark->DisplayAggregatesOnly()->ComputeStatistics(
      "min", [](const std::vector<double>& times) { return *std::ranges::min_element(times); });
}

inline void AsRatio(benchmark::internal::Benchmark* benchmark) {
  ShowQuickest(benchmark->Repetitions(15)->MinTime(0.2));
}

// The same for cases that each take long to set up, as a castle entered and left to settle does: a few repetitions,
// each of the same number of iterations, so that every repetition of a case does the very same work and only the
// machine differs between them.
inline void AsRatioOfLongSetUps(benchmark::internal::Benchmark* benchmark, int iterations) {
  ShowQuickest(benchmark->Repetitions(5)->Iterations(iterations));
}

}  // namespace bench
