// The analysis: its figures do not depend on the thread count, its interval
// is Wilson's, and both report formats carry the figures.
#include "solver/analysis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tp {
namespace {

// Checks the analysis by running the same deals on one thread and on five, by comparing interval
// bounds with figures worked out beforehand, and by formatting a report filled in by hand, which
// needs no solving.
TEST(AnalysisTest, FiguresAreTheSameOnOneThreadOrMany) {
    const AnalysisReport one = Analyze(StandardLayout(), 24, 3, 1);
    const AnalysisReport many = Analyze(StandardLayout(), 24, 3, 5);
    EXPECT_EQ(one.deals, 24);
    EXPECT_EQ(one.winnable, many.winnable);
    EXPECT_EQ(one.undecided, many.undecided);
    EXPECT_EQ(one.greedyWins, many.greedyWins);
    // Solve times are not compared, as they differ from run to run even on one thread.
    EXPECT_DOUBLE_EQ(one.nodesMean, many.nodesMean);
    EXPECT_LE(one.greedyWins, one.winnable);
    EXPECT_GT(one.winnable, 0);
}

TEST(AnalysisTest, WilsonIntervalMatchesKnownValues) {
    struct Case {
        int successes;
        int trials;
        double low;
        double high;
    };
    // With z = 1.96, 5 of 10 has centre 0.5 and half-width 0.2634, giving 0.2366 to 0.7634. With
    // no trials nothing is known, so the interval is the whole range from 0 to 1.
    const Case cases[] = {
        {5, 10, 0.2366, 0.7634}, {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0}, {0, 0, 0.0, 1.0}};
    for (const Case& c : cases) {
        const Interval interval = WilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(interval.low, c.low, 1e-4) << c.successes << "/" << c.trials;
        EXPECT_NEAR(interval.high, c.high, 1e-4) << c.successes << "/" << c.trials;
    }
}

TEST(AnalysisTest, ReportsCarryTheFigures) {
    AnalysisReport report;
    report.deals = 1000;
    report.winnable = 966;
    report.undecided = 2;
    report.winnableFraction = 0.966;
    report.solveMsMedian = 0.25;
    report.solveMsP99 = 4.5;
    report.greedyWins = 200;

    const nlohmann::json json = nlohmann::json::parse(FormatReportJson(report));
    EXPECT_EQ(json["deals"], 1000);
    EXPECT_EQ(json["winnable"], 966);
    EXPECT_EQ(json["undecided"], 2);
    EXPECT_EQ(json["greedy_wins"], 200);
    EXPECT_DOUBLE_EQ(json["solve_ms_median"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(json["solve_ms_p99"].get<double>(), 4.5);

    const std::string table = FormatReportTable(report);
    // The text stops at the percent sign, so whatever follows inside the bracket may change
    // freely.
    EXPECT_NE(table.find("966 (96.60%"), std::string::npos) << table;
    // The 99th percentile of 4.5 ms, printed with three decimals.
    EXPECT_NE(table.find("4.500"), std::string::npos) << table;
}

}  // namespace
}  // namespace tp
