// The shuffle of a new deal. The order of the random draws is part of the game:
// the same seed must give the same deal on every platform, so the pool is taken
// in value order and each draw removes one entry, never swapped or shuffled in place.
#include "deal/shuffle.h"

#include <algorithm>
#include <numeric>

namespace tp {

namespace {

int TakeFromPool(std::vector<int>& pool, const RandomRange& random) {
    const int position = random(0, static_cast<int>(pool.size()));
    const int value = pool[static_cast<std::size_t>(position)];
    pool.erase(pool.begin() + position);
    return value;
}

}  // namespace

DealtCards DealCards(int tableauCount, const RandomRange& random) {
    std::vector<int> pool(kDeckSize);
    std::iota(pool.begin(), pool.end(), 0);

    DealtCards dealt;
    const int count = std::clamp(tableauCount, 0, kDeckSize);
    dealt.tableau.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) dealt.tableau.push_back(TakeFromPool(pool, random));
    dealt.stock.reserve(pool.size());
    while (!pool.empty()) dealt.stock.push_back(TakeFromPool(pool, random));
    return dealt;
}

}  // namespace tp
