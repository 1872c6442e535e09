// Dealing only winnable deals, and the smart hint's advice, on the standard
// tableau: every kept deal checked by replaying its winning line with the plain
// rules, and the advice on small positions whose answer is known.
#include "solver/winnable_deal.h"

#include <gtest/gtest.h>

#include "deal/deal_state.h"
#include "platform/random.h"
#include "rule_check.h"
#include "solver/analysis.h"
#include "solver/deal_position.h"
#include "solver/smart_hint.h"

namespace tp {
namespace {

using testing::CardOf;
using Outcome = SolveResult::Outcome;

RandomRange RangeOf(Random& random) {
    return [&random](int low, int high) { return random.Range(low, high); };
}

bool SameCards(const DealtCards& a, const DealtCards& b) {
    return a.tableau == b.tableau && a.stock == b.stock;
}

// Each kept deal is the next deal the random numbers give that the solver
// proves winnable, and its line wins by the plain rules.
TEST(WinnableDeal, KeepsTheNextWinnableDealOfTheRandomNumbers) {
    const TableauLayout layout = StandardLayout();
    Random dealing(11);
    Random plain(11);
    int redealt = 0;
    for (int deal = 0; deal < 60; ++deal) {
        const WinnableDeal kept = DealWinnable(layout, RangeOf(dealing));
        ASSERT_EQ(kept.outcome, Outcome::Winnable);
        for (int skipped = 1; skipped < kept.tries; ++skipped) {
            const DealtCards passed = DealCards(28, RangeOf(plain));
            EXPECT_NE(Solve(layout, StartPositionOf(passed), kWinnableDealNodeBudget).outcome,
                      Outcome::Winnable);
            ++redealt;
        }
        ASSERT_TRUE(SameCards(kept.cards, DealCards(28, RangeOf(plain)))) << "deal " << deal;

        const Position start = StartPositionOf(kept.cards);
        const SolveResult solved = Solve(layout, start, kAnalysisNodeBudget);
        const testing::Replay replay = testing::ReplayLine(layout, start, solved.line);
        EXPECT_TRUE(replay.won) << "deal " << deal << ": " << replay.problem;
    }
    EXPECT_GT(redealt, 0) << "the seed should meet some deal that is dealt again";
}

TEST(WinnableDeal, AfterTheLastTryTheLastDealIsKept) {
    const TableauLayout layout = StandardLayout();
    Random dealing(5);
    Random plain(5);
    // No budget decides anything: every try is undecided.
    const WinnableDeal kept = DealWinnable(layout, RangeOf(dealing), 0);
    EXPECT_EQ(kept.tries, kWinnableDealTries);
    EXPECT_EQ(kept.outcome, Outcome::Undecided);
    DealtCards last;
    for (int i = 0; i < kWinnableDealTries; ++i) last = DealCards(28, RangeOf(plain));
    EXPECT_TRUE(SameCards(kept.cards, last));
    EXPECT_EQ(dealing.Next(), plain.Next()) << "no random number is spent beyond the 50 deals";
}

TEST(WinnableDeal, ALayoutTheSolverCannotSearchIsDealtOnce) {
    TableauLayout cycle{{{1}, {0}, {}}, {0, 1, 2}};  // cards 0 and 1 cover each other
    Random dealing(3);
    Random plain(3);
    const WinnableDeal kept = DealWinnable(cycle, RangeOf(dealing));
    EXPECT_EQ(kept.tries, 1);
    EXPECT_TRUE(SameCards(kept.cards, DealCards(3, RangeOf(plain))));
    EXPECT_EQ(DealVerdict(StartDeal(cycle, kept.cards.tableau, kept.cards.stock)),
              Outcome::Undecided);
}

// A standard tableau on which only the named cards are left; the waste holds
// `waste` and the stock `stock`, top first.
DealState Leaving(std::map<int, int> cards, int waste, std::vector<int> stock) {
    DealState deal = StartDeal(StandardLayout(), std::vector<int>(28, 0), std::move(stock));
    for (int card = 0; card < 28; ++card) {
        const auto left = cards.find(card);
        deal.removed[static_cast<std::size_t>(card)] = left == cards.end();
        if (left != cards.end()) deal.tableau[static_cast<std::size_t>(card)] = left->second;
    }
    deal.waste = {waste};
    return deal;
}

struct AdviceCase {
    const char* name;
    DealState deal;
    SmartHint::Advice advice;
    int card;
};

TEST(SmartHint, AdvisesTheWinningLinesNextMove) {
    const AdviceCase cases[] = {
        // 9 (card 25) or 7 (card 1) play on the 8; only the 9 first wins.
        {"play",
         Leaving({{0, CardOf(6)}, {1, CardOf(7)}, {25, CardOf(9)}, {26, CardOf(5)}}, CardOf(8),
                 {CardOf(13), CardOf(7, 1), CardOf(2)}),
         SmartHint::Advice::Play, 25},
        // The 7 plays on the 8, but only drawing the Jack for the Queen wins.
        {"draw",
         Leaving({{0, CardOf(7)}, {1, CardOf(6)}, {25, CardOf(12)}, {26, CardOf(6, 1)}}, CardOf(8),
                 {CardOf(11), CardOf(8, 1)}),
         SmartHint::Advice::Draw, -1},
        // The Jack plays on the Queen, and nothing after it frees the 8s.
        {"no win",
         Leaving({{0, CardOf(9)}, {1, CardOf(11)}, {25, CardOf(8)}, {26, CardOf(8, 1)}}, CardOf(12),
                 {CardOf(11, 1)}),
         SmartHint::Advice::NoWin, -1},
        {"won", Leaving({{0, CardOf(9)}}, CardOf(12), {}), SmartHint::Advice::Undecided, -1},
    };
    for (const AdviceCase& c : cases) {
        const SmartHint hint = AdviseMove(c.deal);
        EXPECT_EQ(hint.advice, c.advice) << c.name;
        EXPECT_EQ(hint.card, c.card) << c.name;
    }
}

TEST(SmartHint, APositionBeyondTheBudgetIsUndecided) {
    Random dealing(2);
    const DealtCards cards = DealCards(28, RangeOf(dealing));
    DealState deal = StartDeal(StandardLayout(), cards.tableau, cards.stock);
    ASSERT_TRUE(Draw(deal));
    EXPECT_EQ(AdviseMove(deal, 0).advice, SmartHint::Advice::Undecided);
    EXPECT_NE(AdviseMove(deal, kAnalysisNodeBudget).advice, SmartHint::Advice::Undecided);
}

}  // namespace
}  // namespace tp
