// Ranks of card values and the neighbour test that every play is matched by.
#pragma once

namespace tp {

// Values 0 to 51, four per rank: ranks 1 (Ace) to 13 (King).
constexpr int RankOf(int value) {
    return value / 4 + 1;
}

// Ranks one apart are neighbours, and so are Ace and King (1 and 13).
constexpr bool AreNeighbourRanks(int a, int b) {
    const int difference = a > b ? a - b : b - a;
    return difference == 1 || difference == 12;
}

}  // namespace tp
