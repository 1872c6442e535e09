// The solver's speed on dealt standard deals, one core: the time of a solve
// averaged over many deals, and the median and 99th percentile of a fixed set;
// and the whole 10,000-deal analysis on every core.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "solver/analysis.h"
#include "solver/solver.h"

namespace {

constexpr int kDeals = 1000;
constexpr std::uint64_t kSeed = 2024;

std::vector<tp::Position> DealtPositions(const tp::TableauLayout& layout) {
    std::vector<tp::Position> positions;
    for (int index = 0; index < kDeals; ++index) {
        positions.push_back(tp::DealStartPosition(layout, tp::AnalysisDealSeed(kSeed, index)));
    }
    return positions;
}

// One deal per iteration, each deal of the set once: the mean time per solve.
void BM_SolveDeal(benchmark::State& state) {
    const tp::TableauLayout layout = tp::StandardLayout();
    const std::vector<tp::Position> positions = DealtPositions(layout);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tp::Solve(layout, positions[next], tp::kAnalysisNodeBudget));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_SolveDeal)->Unit(benchmark::kMillisecond)->Iterations(kDeals);

// The whole set once per iteration, each solve timed: a mean hides how
// uneven the deals are, so the median and the 99th percentile are reported.
void BM_SolveDealMedian(benchmark::State& state) {
    const tp::TableauLayout layout = tp::StandardLayout();
    const std::vector<tp::Position> positions = DealtPositions(layout);
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const tp::Position& position : positions) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(tp::Solve(layout, position, tp::kAnalysisNodeBudget));
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(BM_SolveDealMedian)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole analysis of `threepeaks --analyze 10000`, on every core.
void BM_Analyze10000OnAllCores(benchmark::State& state) {
    const tp::TableauLayout layout = tp::StandardLayout();
    for (auto _ : state) benchmark::DoNotOptimize(tp::Analyze(layout, 10000, 1, 0));
}
BENCHMARK(BM_Analyze10000OnAllCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
