// The soak's checks catch what they are for, and a short soak of a few seeds
// passes them on every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "deal/layout.h"
#include "soak/soak_checks.h"
#include "soak/soak_run.h"

namespace tp::soak {
namespace {

// A deal of the standard layout with every card where the shuffle put it.
DealState FreshDeal() {
    const TableauLayout layout = StandardLayout();
    std::vector<int> values(52);
    // The deck stays in order: with n tableau places, the tableau gets values 0 to n - 1 and the
    // stock the rest, so the deal is the same in every test.
    std::iota(values.begin(), values.end(), 0);
    const auto split = values.begin() + static_cast<std::ptrdiff_t>(layout.coveredBy.size());
    DealState deal = StartDeal(layout, {values.begin(), split}, {split, values.end()});
    // Puts a card on the waste, which the "twice" case needs to copy.
    Draw(deal);
    return deal;
}

TEST(SoakChecksTest, TheDealFaultsNameTheCard) {
    EXPECT_EQ(DealFault(DealState{}), std::nullopt);
    EXPECT_EQ(DealFault(FreshDeal()), std::nullopt);

    struct Case {
        const char* what;
        void (*spoil)(DealState&);
        const char* fault;
    };
    const Case cases[] = {
        {"a card twice", [](DealState& d) { d.stock.push_back(d.waste.back()); }, "twice"},
        {"a card lost", [](DealState& d) { d.stock.pop_back(); }, "nowhere"},
        {"a value out of the deck", [](DealState& d) { d.stock.push_back(52); }, "stock"},
        {"a removed card not on the waste",
         [](DealState& d) {
             // The card moves to the stock so that its value still occurs exactly once; only the
             // rule that a removed card lies on the waste is broken.
             d.removed[0] = true;
             d.stock.push_back(d.tableau[0]);
         },
         "not on the waste"},
        {"marks and cards differ", [](DealState& d) { d.removed.pop_back(); }, "removed marks"},
    };
    for (const Case& c : cases) {
        // A fresh deal for each case keeps one case's damage out of the next.
        DealState deal = FreshDeal();
        c.spoil(deal);
        const auto fault = DealFault(deal);
        // Must be an ASSERT: the next line reads the fault, which has to exist.
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_NE(fault->find(c.fault), std::string::npos) << c.what << ": " << *fault;
    }
}

TEST(SoakChecksTest, ScreensThatExcludeEachOther) {
    EXPECT_EQ(ScreensFault({"Home"}), std::nullopt);
    EXPECT_EQ(ScreensFault({"PlayGame", "Popup"}), std::nullopt);
    EXPECT_NE(ScreensFault({"Home", "Map"}), std::nullopt);
    // A popup needs the play screen under it, while two popups over that screen, as in the last
    // line, are a fault too.
    EXPECT_NE(ScreensFault({"Popup"}), std::nullopt);
    EXPECT_EQ(ScreensFault({"Setting", "Statistics"}), std::nullopt);
    EXPECT_NE(ScreensFault({"PlayGame", "Statistics"}), std::nullopt);
    EXPECT_EQ(ScreensFault({"Home", "HowToPlay"}), std::nullopt);
    EXPECT_EQ(ScreensFault({"Home", "Daily", "HowToPlay"}), std::nullopt);
    EXPECT_EQ(ScreensFault({"Map", "HowToPlay"}), std::nullopt);
    // HowToPlay may lie over Home, Daily or Map, but neither over the play screen nor alone.
    EXPECT_NE(ScreensFault({"PlayGame", "HowToPlay"}), std::nullopt);
    EXPECT_NE(ScreensFault({"HowToPlay"}), std::nullopt);
    EXPECT_NE(ScreensFault({"PlayGame", "Popup", "LosePopUp"}), std::nullopt);
}

class ShortSoakTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(ShortSoakTest, HoldsEveryCheckOnEveryFrame) {
    // The seed in the name keeps the instances apart when they run at once. Removing the file
    // first stops a run from resuming a store left by an earlier one.
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("tp_soak_test_" + std::to_string(GetParam()) + ".sqlite3");
    std::filesystem::remove(prefs);
    SoakOptions options;
    options.seed = GetParam();
    options.frames = 1500;
    // Less than half of 1500, so probes fall due at 700 and 1400 and the check on report.probes
    // has something to count.
    options.probeEvery = 700;
    options.prefsPath = prefs.string();
    options.dataDirectory = TP_SOURCE_DIR "/data";
    // Seed 1 plays fresh, 2 from the rating level and 3 from the reward level, the same split as
    // seed % 3 in soak_main.cpp.
    if (GetParam() != 1) {
        options.setupScript = GetParam() == 2 ? TP_SOURCE_DIR "/tests/soak/rating_level.setup"
                                              : TP_SOURCE_DIR
                                  "/tests/scenarios/reward_first_win.setup";
        options.prelude = kWinTheGiftLevel;
    }
    const SoakReport report = RunSoak(options);
    // The message is evaluated only when the expectation fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    // At least, not equal, since the last action or probe may run past the limit.
    EXPECT_GE(report.frames, options.frames);
    EXPECT_GT(report.probes, 0);
    std::filesystem::remove(prefs);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoakTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tp::soak
