// The analysis of many deals. Each deal is dealt from its own seed and solved
// into its own slot, so threads only share the counter of the next deal.
#include "solver/analysis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "deal/shuffle.h"
#include "platform/random.h"
#include "solver/deal_position.h"
#include "solver/greedy.h"

namespace tp {

namespace {

// Deals, solves and sums up many deals, with a report as text or JSON. Analyze hands out deal
// numbers to its threads; each number gives a seed, the seed a start position, and AnalyzeDeal
// solves that position and plays it greedily. The outcomes wait in slots ordered by deal number
// until all threads have joined, and only then does Summarize read them. Seeds depend on the deal
// number and not on the thread, which keeps the figures other than times repeatable.
struct DealOutcome {
    SolveResult::Outcome outcome = SolveResult::Outcome::Undecided;
    std::uint64_t nodes = 0;
    double solveMs = 0;
    bool greedyWon = false;
};

// SplitMix64's finaliser: neighbouring indexes give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    // Without this addition 0 would map to 0. The unsigned arithmetic is meant to wrap, and each
    // step can be undone, so different inputs never give the same result.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

DealOutcome AnalyzeDeal(const TableauLayout& layout, std::uint64_t dealSeed,
                        std::uint64_t nodeBudget) {
    const Position start = DealStartPosition(layout, dealSeed);
    DealOutcome outcome;
    // Only Solve is timed; dealing and the greedy game stay outside the clock.
    const auto begin = std::chrono::steady_clock::now();
    const SolveResult solved = Solve(layout, start, nodeBudget);
    const auto end = std::chrono::steady_clock::now();
    outcome.outcome = solved.outcome;
    outcome.nodes = solved.nodes;
    outcome.solveMs = std::chrono::duration<double, std::milli>(end - begin).count();
    outcome.greedyWon = PlayGreedy(layout, start);
    return outcome;
}

// The value below which a share q of the sorted values lie (nearest rank).
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // With 150 times and q = 0.99 the rank is ceil(148.5) = 149, which is index 148. The clamp
    // keeps the rank at 1 or more when q is 0.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double Median(const std::vector<double>& sorted) {
    if (sorted.empty()) return 0;
    const std::size_t middle = sorted.size() / 2;
    // An even count has two middle values, so 4 entries average indexes 1 and 2.
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

AnalysisReport Summarize(const std::vector<DealOutcome>& outcomes) {
    AnalysisReport report;
    report.deals = static_cast<int>(outcomes.size());
    std::vector<double> times;
    double nodes = 0;
    for (const DealOutcome& outcome : outcomes) {
        if (outcome.outcome == SolveResult::Outcome::Winnable) ++report.winnable;
        if (outcome.outcome == SolveResult::Outcome::Undecided) ++report.undecided;
        if (outcome.greedyWon) ++report.greedyWins;
        nodes += static_cast<double>(outcome.nodes);
        times.push_back(outcome.solveMs);
    }
    // Median and Quantile both rely on ascending order.
    std::sort(times.begin(), times.end());
    // With no deals the fraction and mean keep their 0, which avoids a division by zero.
    if (report.deals > 0) {
        report.winnableFraction = static_cast<double>(report.winnable) / report.deals;
        report.nodesMean = nodes / report.deals;
    }
    const Interval interval = WilsonInterval(report.winnable, report.deals);
    report.ciLow = interval.low;
    report.ciHigh = interval.high;
    report.solveMsMedian = Median(times);
    report.solveMsP99 = Quantile(times, 0.99);
    return report;
}

// All three doubles are passed each time and snprintf ignores the surplus, so a format may use up
// to three conversions, all for doubles. Text beyond 127 characters is cut off.
std::string Printf(const char* format, double a, double b = 0, double c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

Interval WilsonInterval(int successes, int trials) {
    if (trials <= 0) return {0, 1};
    constexpr double z = 1.959963984540054;  // the 97.5% point of the normal distribution
    const double n = trials;
    const double p = static_cast<double>(successes) / n;
    // For 8 successes in 10 trials the centre is about 0.717 and the half width 0.227, giving
    // roughly 0.490 to 0.943. The centre is pulled from 0.8 towards one half.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::uint64_t AnalysisDealSeed(std::uint64_t seed, int index) {
    // The index is mixed before it meets the seed. With a plain seed ^ index, seed 0 at index 1
    // and seed 1 at index 0 would be the same deal.
    return Mix(seed ^ Mix(static_cast<std::uint64_t>(index)));
}

Position DealStartPosition(const TableauLayout& layout, std::uint64_t dealSeed) {
    Random random(dealSeed);
    return StartPositionOf(
        DealCards(static_cast<int>(layout.coveredBy.size()),
                  [&random](int low, int high) { return random.Range(low, high); }));
}

AnalysisReport Analyze(const TableauLayout& layout, int deals, std::uint64_t seed, int threads,
                       std::uint64_t nodeBudget) {
    // Sized before any thread starts, so the slots never move while threads write to them.
    std::vector<DealOutcome> outcomes(static_cast<std::size_t>(std::max(deals, 0)));
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    if (threads < 1) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, std::max(deals, 1));

    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic increment gives each index to one thread only. Every thread takes one last
        // index past the end, which stops it.
        for (int index = next++; index < deals; index = next++) {
            outcomes[static_cast<std::size_t>(index)] =
                AnalyzeDeal(layout, AnalysisDealSeed(seed, index), nodeBudget);
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread does its share through work() below.
    for (int t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, and Summarize needs every slot filled,
    // so all must finish first.
    for (std::thread& worker : workers) worker.join();
    return Summarize(outcomes);
}

std::string FormatReportTable(const AnalysisReport& report) {
    std::string table;
    table += "deals              " + std::to_string(report.deals) + "\n";
    table += "winnable           " + std::to_string(report.winnable) +
             Printf(" (%.2f%%, 95%% interval %.2f%% to %.2f%%)\n", 100 * report.winnableFraction,
                    100 * report.ciLow, 100 * report.ciHigh);
    table += "undecided          " + std::to_string(report.undecided) + "\n";
    const double greedyRate = report.deals > 0 ? 100.0 * report.greedyWins / report.deals : 0;
    table +=
        "greedy wins        " + std::to_string(report.greedyWins) +
        Printf(" (%.2f%%, the simple strategy: play what frees most, else draw)\n", greedyRate);
    table += "solve ms median    " + Printf("%.3f\n", report.solveMsMedian);
    table += "solve ms p99       " + Printf("%.3f\n", report.solveMsP99);
    table += "nodes mean         " + Printf("%.0f\n", report.nodesMean);
    return table;
}

std::string FormatReportJson(const AnalysisReport& report) {
    // nlohmann::json sorts an object's keys by name, so the output does not follow the order
    // written here.
    const nlohmann::json json = {
        {"deals", report.deals},
        {"winnable", report.winnable},
        {"undecided", report.undecided},
        {"winnable_fraction", report.winnableFraction},
        {"ci_low", report.ciLow},
        {"ci_high", report.ciHigh},
        {"solve_ms_median", report.solveMsMedian},
        {"solve_ms_p99", report.solveMsP99},
        {"nodes_mean", report.nodesMean},
        {"greedy_wins", report.greedyWins},
    };
    return json.dump();
}

}  // namespace tp
