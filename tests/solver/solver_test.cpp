// The solver against small deals with known answers, against trying every line
// on many small random deals, and on dealt standard deals, each winning line
// replayed by the plain rule check.
#include "solver/solver.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "rule_check.h"
#include "solver/analysis.h"
#include "solver/greedy.h"

namespace tp {
namespace {

using testing::CardOf;
using Outcome = SolveResult::Outcome;

constexpr std::uint64_t kBudget = 10'000'000;

Position Fresh(std::vector<int> tableau, std::vector<int> stock, int wasteTop) {
    Position position;
    position.removed.assign(tableau.size(), false);
    position.tableauValues = std::move(tableau);
    position.stock = std::move(stock);
    position.wasteTop = wasteTop;
    return position;
}

// Three free keys and nothing else.
TableauLayout ThreeKeys() {
    return {{{}, {}, {}}, {0, 1, 2}};
}

// A nine (card 0) covers the key Queen (card 3); the eight (1) and King (2) are free keys.
TableauLayout NineOverQueen() {
    return {{{}, {}, {}, {0}}, {1, 2, 3}};
}

// Card 0 covers the key card 1; keys 2 and 3 are free.
TableauLayout OneKeyCovered() {
    return {{{}, {0}, {}, {}}, {1, 2, 3}};
}

struct KnownDeal {
    const char* name;
    TableauLayout layout;
    Position position;
    Outcome expected;
    std::vector<int> expectedLine;  // checked when not empty
};

std::vector<KnownDeal> KnownDeals() {
    return {
        // The King plays on the Queen at once, but it is the bridge the stock's
        // second Queen needs to reach the covered key Queen: only drawing first wins.
        {"DrawFirstKeepsTheBridge",
         NineOverQueen(),
         Fresh({CardOf(9), CardOf(8), CardOf(13), CardOf(12, 2)}, {CardOf(8, 1), CardOf(12, 1)},
               CardOf(12)),
         Outcome::Winnable,
         {kDrawMove, 0, 1, kDrawMove, 2, 3}},
        // Plays and draws remain for a while, but nothing ever reaches the nines.
        {"LostWhateverIsPlayed",
         ThreeKeys(),
         Fresh({CardOf(9, 0), CardOf(9, 1), CardOf(9, 2)}, {CardOf(2), CardOf(3)}, CardOf(5)),
         Outcome::NotWinnable,
         {}},
        {"KingAceKingWrap",
         ThreeKeys(),
         Fresh({CardOf(1, 0), CardOf(13, 1), CardOf(1, 2)}, {}, CardOf(13)),
         Outcome::Winnable,
         {}},
        {"PlayUncoversTheNeededSeven",
         OneKeyCovered(),
         Fresh({CardOf(6), CardOf(7), CardOf(8), CardOf(9)}, {}, CardOf(5)),
         Outcome::Winnable,
         {0, 1, 2, 3}},
        // The key seven matches the eight on the waste, but the nine covering
        // it must go first, and after the nine nothing plays.
        {"CoveredCardNeverPlays",
         OneKeyCovered(),
         Fresh({CardOf(9), CardOf(7), CardOf(6), CardOf(5)}, {CardOf(11)}, CardOf(8)),
         Outcome::NotWinnable,
         {}},
        {"EmptyWasteMustDraw",
         ThreeKeys(),
         Fresh({CardOf(1), CardOf(2), CardOf(3)}, {CardOf(4)}, -1),
         Outcome::Winnable,
         {kDrawMove, 2, 1, 0}},
    };
}

TEST(SolverTest, KnownDealsHaveTheirAnswerAndWinningLinesReplay) {
    for (const KnownDeal& deal : KnownDeals()) {
        SCOPED_TRACE(deal.name);
        const SolveResult result = Solve(deal.layout, deal.position, kBudget);
        EXPECT_EQ(result.outcome, deal.expected);
        EXPECT_EQ(testing::CanWinByTryingAll(deal.layout, deal.position),
                  deal.expected == Outcome::Winnable);
        if (!deal.expectedLine.empty()) {
            EXPECT_EQ(result.line, deal.expectedLine);
        }
        if (result.outcome == Outcome::Winnable) {
            const testing::Replay replay =
                testing::ReplayLine(deal.layout, deal.position, result.line);
            EXPECT_TRUE(replay.won) << replay.problem;
        } else {
            EXPECT_TRUE(result.line.empty());
        }
    }
}

TEST(SolverTest, RanksMatchOneApartAndAcrossKingAndAce) {
    struct Case {
        int wasteRank;
        int cardRank;
        bool plays;
    };
    const Case cases[] = {
        {13, 1, true},  {1, 13, true},  {13, 12, true}, {1, 2, true},  {7, 6, true},
        {12, 1, false}, {1, 12, false}, {2, 13, false}, {5, 5, false}, {5, 7, false},
    };
    // Two keys are already removed, so the deal is won exactly when the last
    // one plays. What a removed card holds is never read, even when it is no card.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wasteRank) + " on the waste, " + std::to_string(c.cardRank) +
                     " free");
        Position position = Fresh({CardOf(c.cardRank, 1), 999, -40}, {}, CardOf(c.wasteRank));
        position.removed[1] = position.removed[2] = true;
        EXPECT_EQ(Solve(ThreeKeys(), position, kBudget).outcome,
                  c.plays ? Outcome::Winnable : Outcome::NotWinnable);
    }
}

// One small peak: a base of 3 under a row of 2 under a top card, the keys being
// the top three; with 10 stock cards every line can still be tried directly.
TableauLayout SmallPeak() {
    return {{{}, {}, {}, {0, 1}, {1, 2}, {3, 4}}, {3, 4, 5}};
}

TEST(SolverTest, AgreesWithTryingEveryLineOnRandomSmallDeals) {
    const TableauLayout layout = SmallPeak();
    std::mt19937 shuffler(20240611);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    int winnable = 0;
    for (int round = 0; round < 400; ++round) {
        std::shuffle(deck.begin(), deck.end(), shuffler);
        // Six ranks, Ace to 3 and Jack to King, make long chains across the
        // King and Ace, and lost positions met again and again.
        std::vector<int> cards(17);
        std::transform(deck.begin(), deck.begin() + 17, cards.begin(), [](int value) {
            const int small = value % 24;
            return small < 12 ? small : small + 28;
        });
        std::sort(cards.begin(), cards.end());
        cards.erase(std::unique(cards.begin(), cards.end()), cards.end());
        std::shuffle(cards.begin(), cards.end(), shuffler);
        if (cards.size() < 12) continue;
        const Position position =
            Fresh({cards.begin(), cards.begin() + 6}, {cards.begin() + 7, cards.end()}, cards[6]);
        SCOPED_TRACE("round " + std::to_string(round));

        const SolveResult result = Solve(layout, position, kBudget);
        const bool truth = testing::CanWinByTryingAll(layout, position);
        ASSERT_EQ(result.outcome, truth ? Outcome::Winnable : Outcome::NotWinnable);
        if (truth) {
            ++winnable;
            const testing::Replay replay = testing::ReplayLine(layout, position, result.line);
            ASSERT_TRUE(replay.won) << replay.problem;
        }
        // The greedy player never wins a deal that cannot be won.
        if (PlayGreedy(layout, position)) {
            ASSERT_TRUE(truth);
        }
    }
    // Both answers must be well represented for the comparison to mean anything.
    EXPECT_GT(winnable, 40);
    EXPECT_LT(winnable, 360);
}

TEST(SolverTest, SolvesDealtStandardDealsWithLinesThatReplay) {
    const TableauLayout layout = StandardLayout();
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE("deal " + std::to_string(index));
        const Position start = DealStartPosition(layout, AnalysisDealSeed(99, index));
        const SolveResult result = Solve(layout, start, kBudget);
        ASSERT_NE(result.outcome, Outcome::Undecided);
        if (result.outcome == Outcome::Winnable) {
            const testing::Replay replay = testing::ReplayLine(layout, start, result.line);
            EXPECT_TRUE(replay.won) << replay.problem;
        }
    }
}

TEST(SolverTest, BudgetStopsTheSearchUndecided) {
    const TableauLayout layout = StandardLayout();
    const Position start = DealStartPosition(layout, AnalysisDealSeed(99, 0));
    const SolveResult full = Solve(layout, start, kBudget);
    ASSERT_GT(full.nodes, 5u);

    const SolveResult cut = Solve(layout, start, 5);
    EXPECT_EQ(cut.outcome, Outcome::Undecided);
    EXPECT_LE(cut.nodes, 5u);
    EXPECT_TRUE(cut.line.empty());
}

TEST(SolverTest, AlreadyWonNeedsNoMoves) {
    Position position = Fresh({CardOf(2), CardOf(3), CardOf(4)}, {}, CardOf(9));
    position.removed = {true, true, true};
    const SolveResult result = Solve(ThreeKeys(), position, 0);
    EXPECT_EQ(result.outcome, Outcome::Winnable);
    EXPECT_TRUE(result.line.empty());
}

TEST(SolverTest, RefusesPositionsThatDoNotFit) {
    struct Case {
        const char* name;
        Position position;
    };
    const Case cases[] = {
        {"TooFewCards", Fresh({CardOf(2), CardOf(3)}, {}, CardOf(9))},
        {"ValueOutOfRange", Fresh({CardOf(2), 52, CardOf(4)}, {}, CardOf(9))},
        {"WasteOutOfRange", Fresh({CardOf(2), CardOf(3), CardOf(4)}, {}, -2)},
        {"ValueTwice", Fresh({CardOf(2), CardOf(3), CardOf(4)}, {CardOf(3)}, CardOf(9))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ValidatePosition(ThreeKeys(), c.position).Ok());
        const SolveResult result = Solve(ThreeKeys(), c.position, kBudget);
        EXPECT_EQ(result.outcome, Outcome::Undecided);
        EXPECT_EQ(result.nodes, 0u);
    }
}

TEST(GreedyTest, PlaysTheCardThatFreesMostBeforeTheLowestIndex) {
    // On the five, the four (card 0) and the six (card 1) both play; only the
    // six frees the key seven, and without it the deal is lost.
    const TableauLayout layout{{{}, {}, {1}, {}, {}}, {2, 3, 4}};
    const Position position =
        Fresh({CardOf(4), CardOf(6), CardOf(7), CardOf(8), CardOf(9)}, {}, CardOf(5));
    EXPECT_TRUE(PlayGreedy(layout, position));

    const KnownDeal lost = KnownDeals()[1];
    EXPECT_FALSE(PlayGreedy(lost.layout, lost.position));
}

}  // namespace
}  // namespace tp
