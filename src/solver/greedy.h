// A simple player to compare the solver with: the odds of a player who never
// looks ahead.
#pragma once

#include "deal/layout.h"
#include "solver/solver.h"

namespace tp {

// Plays the deal out by one rule: of the free cards that match the waste, play
// the one that frees the most cards (the lowest index among equals); when none
// matches, draw. True when the three key cards are removed before the stock
// runs out with nothing to play. The layout must have no LayoutFault; a
// position that ValidatePosition refuses counts as not won.
bool PlayGreedy(const TableauLayout& layout, Position position);

}  // namespace tp
