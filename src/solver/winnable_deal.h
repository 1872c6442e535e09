// Dealing only deals that can be won: the cards are dealt again with the next
// random numbers until the solver proves the deal winnable from the position
// the player first sees.
#pragma once

#include <cstdint>

#include "deal/deal_state.h"
#include "deal/layout.h"
#include "deal/shuffle.h"
#include "solver/solver.h"

namespace tp {

inline constexpr int kWinnableDealTries = 50;
// Decides nine in ten deals at once (a winnable deal needs some 50 positions
// at the median, a lost one some 500,000) in about 13 ms at most on a desktop
// core; a deal it cannot decide is dealt again.
inline constexpr std::uint64_t kWinnableDealNodeBudget = 100'000;

struct WinnableDeal {
    DealtCards cards;
    SolveResult::Outcome outcome = SolveResult::Outcome::Undecided;  // of the deal kept
    int tries = 0;
};

// Deals with `random` until a deal is proven winnable within `nodeBudget`
// positions, at most `tries` times; after the last try its deal is kept,
// whatever it is. An undecided deal counts as not winnable.
WinnableDeal DealWinnable(const TableauLayout& layout, const RandomRange& random,
                          std::uint64_t nodeBudget = kWinnableDealNodeBudget,
                          int tries = kWinnableDealTries);

// Whether the deal can still be won from where it stands, within `nodeBudget`
// positions.
SolveResult::Outcome DealVerdict(const DealState& deal,
                                 std::uint64_t nodeBudget = kWinnableDealNodeBudget);

}  // namespace tp
