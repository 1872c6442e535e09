// The odds of the game: many random deals, each dealt as the game deals it and
// solved exactly, summed up in a report.
#pragma once

#include <cstdint>
#include <string>

#include "deal/layout.h"
#include "solver/solver.h"

namespace tp {

// Eight times the most any of 10,000 standard deals needed (about 1.2 million
// positions, a table of some 30 MB); a deal beyond it is counted as undecided,
// never guessed.
inline constexpr std::uint64_t kAnalysisNodeBudget = 10'000'000;

struct AnalysisReport {
    int deals = 0;
    int winnable = 0;
    int undecided = 0;
    // winnable ÷ deals, with its 95% Wilson interval; undecided deals count as
    // not winnable, so the true figure may be higher by up to undecided ÷ deals.
    double winnableFraction = 0;
    double ciLow = 0;
    double ciHigh = 0;
    double solveMsMedian = 0;
    double solveMsP99 = 0;
    double nodesMean = 0;
    int greedyWins = 0;  // deals that PlayGreedy wins
};

struct Interval {
    double low = 0;
    double high = 0;
};

// The 95% Wilson score interval of successes out of trials ([0, 1] when there are none).
Interval WilsonInterval(int successes, int trials);

// The seed of the random numbers that deal deal number `index` of an analysis,
// so that any deal of a report can be dealt again alone.
std::uint64_t AnalysisDealSeed(std::uint64_t seed, int index);

// A position as the game starts it: the cards dealt by DealCards from a Random
// seeded with dealSeed, then the first stock card drawn onto the waste.
Position DealStartPosition(const TableauLayout& layout, std::uint64_t dealSeed);

// Solves deals 0 to deals - 1 on `threads` threads (all cores when below 1).
// Every figure but the times is the same whatever the thread count.
AnalysisReport Analyze(const TableauLayout& layout, int deals, std::uint64_t seed, int threads,
                       std::uint64_t nodeBudget = kAnalysisNodeBudget);

std::string FormatReportTable(const AnalysisReport& report);
// One JSON object: deals, winnable, undecided, winnable_fraction, ci_low,
// ci_high, solve_ms_median, solve_ms_p99, nodes_mean, greedy_wins.
std::string FormatReportJson(const AnalysisReport& report);

}  // namespace tp
