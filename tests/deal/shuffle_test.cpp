// The deal: every value exactly once, the tableau and stock sizes, and the
// order in which it takes the random numbers, which fixes the deal of a seed.
#include "deal/shuffle.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/random.h"

namespace tp {
namespace {

// The game deals with its seeded random numbers.
RandomRange RangeOf(Random& random) {
    return [&random](int low, int high) { return random.Range(low, high); };
}

TEST(DealTest, DealsEveryValueOnceOntoTableauAndStock) {
    Random random(12345);
    const DealtCards dealt = DealCards(28, RangeOf(random));
    ASSERT_EQ(dealt.tableau.size(), 28u);
    ASSERT_EQ(dealt.stock.size(), 24u);

    std::vector<int> all = dealt.tableau;
    all.insert(all.end(), dealt.stock.begin(), dealt.stock.end());
    std::sort(all.begin(), all.end());
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    EXPECT_EQ(all, deck);
}

TEST(DealTest, TakesEachCardFromTheOrderedPoolByOneRandomPosition) {
    Random random(777);
    Random replay(777);
    const DealtCards dealt = DealCards(28, RangeOf(random));

    // The pool starts in value order and loses each value as it is dealt.
    std::vector<int> pool(52);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> expected;
    while (!pool.empty()) {
        const int position = replay.Range(0, static_cast<int>(pool.size()));
        expected.push_back(pool[static_cast<std::size_t>(position)]);
        pool.erase(pool.begin() + position);
    }
    std::vector<int> dealtInOrder = dealt.tableau;
    dealtInOrder.insert(dealtInOrder.end(), dealt.stock.begin(), dealt.stock.end());
    EXPECT_EQ(dealtInOrder, expected);
}

TEST(DealTest, SameSeedSameDealAndCountsOutOfRangeAreClamped) {
    Random a(5);
    Random b(5);
    EXPECT_EQ(DealCards(28, RangeOf(a)).stock, DealCards(28, RangeOf(b)).stock);

    Random random(5);
    EXPECT_EQ(DealCards(-3, RangeOf(random)).stock.size(), 52u);
    const DealtCards all = DealCards(60, RangeOf(random));
    EXPECT_EQ(all.tableau.size(), 52u);
    EXPECT_TRUE(all.stock.empty());
}

}  // namespace
}  // namespace tp
