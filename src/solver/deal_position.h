// The solver's view of the deal on the table: the position a deal in play
// stands in, and the one a fresh deal starts from.
#pragma once

#include "deal/deal_state.h"
#include "deal/shuffle.h"
#include "solver/solver.h"

namespace tp {

// The cards still on the tableau, the stock and the waste card of `deal`.
Position PositionOf(const DealState& deal);

// A fresh deal as the player first sees it: the deal animation ends with the
// first draw, so the top stock card is already on the waste.
Position StartPositionOf(DealtCards dealt);

}  // namespace tp
