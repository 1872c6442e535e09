// The standard tableau's shape and the checks a tableau from elsewhere must pass.
#include "deal/layout.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

// Checks the covering graph that StandardLayout builds and the verdicts LayoutFault gives on small
// graphs written by hand. A layout lists, under a card's index, the cards lying on it, and names
// three key cards. LayoutFault returns an empty optional for a usable layout and a message
// otherwise.
TEST(LayoutTest, StandardLayoutIsThreePeaksOverRowsOfThreeSixNineAndTen) {
    const TableauLayout layout = StandardLayout();
    ASSERT_FALSE(LayoutFault(layout));
    ASSERT_EQ(layout.coveredBy.size(), 28u);
    EXPECT_EQ(layout.keys, (std::array<int, 3>{25, 26, 27}));
    for (int card = 0; card < 10; ++card)
        EXPECT_TRUE(layout.coveredBy[static_cast<std::size_t>(card)].empty());

    // In the row of nine, card n lies under n - 10 and n - 9, so 18 lies under 8 and 9. The row of
    // six breaks between peaks: 20 lies under 11 and 12, but 21 starts afresh at 13.
    const std::pair<int, std::vector<int>> samples[] = {
        {10, {0, 1}},   {18, {8, 9}},   {19, {10, 11}}, {20, {11, 12}}, {21, {13, 14}},
        {24, {17, 18}}, {25, {19, 20}}, {26, {21, 22}}, {27, {23, 24}},
    };
    for (const auto& [card, coverers] : samples) {
        EXPECT_EQ(layout.coveredBy[static_cast<std::size_t>(card)], coverers) << "card " << card;
    }
    // Covering cards come before the cards they cover.
    for (int card = 0; card < 28; ++card) {
        for (int coverer : layout.coveredBy[static_cast<std::size_t>(card)])
            EXPECT_LT(coverer, card);
    }
}

TEST(LayoutTest, LayoutsThatCannotBePlayedHaveAFault) {
    struct Case {
        const char* name;
        TableauLayout layout;
        const char* words;  // a part of the message
    };
    // In Cycle, 0 lies under 2, 2 under 1 and 1 under 0: no single entry is wrong, only the chain.
    const Case cases[] = {
        {"Empty", {{}, {0, 1, 2}}, "1 to 52"},
        {"TooMany", {std::vector<std::vector<int>>(53), {0, 1, 2}}, "1 to 52"},
        {"CovererOutOfRange", {{{}, {}, {3}}, {0, 1, 2}}, "not in the tableau"},
        {"NegativeCoverer", {{{-1}, {}, {}}, {0, 1, 2}}, "not in the tableau"},
        {"CoversItself", {{{}, {1}, {}}, {0, 1, 2}}, "covers itself"},
        {"Cycle", {{{2}, {0}, {1}}, {0, 1, 2}}, "cycle"},
        {"KeyOutOfRange", {{{}, {}, {}}, {0, 1, 3}}, "not in the tableau"},
        {"KeyTwice", {{{}, {}, {}}, {0, 2, 2}}, "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> fault = LayoutFault(c.layout);
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.words), std::string::npos) << *fault;
    }
    // Keys may come in any order, and card 0 may lie on 2 both directly and through 1.
    EXPECT_FALSE(LayoutFault({{{}, {0}, {0, 1}}, {2, 1, 0}}));
}

}  // namespace
}  // namespace tp
