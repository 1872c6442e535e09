// The arithmetic of card values: a value 0 to 51 has the rank value / 4 + 1, and
// two ranks are neighbours when they differ by one, King and Ace counting as
// neighbours too. Suits play no part in the rules.
#pragma once

#include <cstdlib>

namespace tp {

inline constexpr int CardRank(int value) {
    return value / 4 + 1;
}

inline bool AreNeighbourRanks(int rank, int otherRank) {
    const int difference = std::abs(rank - otherRank);
    return difference == 1 || difference == 12;
}

}  // namespace tp
