// The loop of deals tried until one can be won, and the verdict on a deal in play.
#include "solver/winnable_deal.h"

#include "solver/deal_position.h"

namespace tp {

WinnableDeal DealWinnable(const TableauLayout& layout, const RandomRange& random,
                          std::uint64_t nodeBudget, int tries) {
    const int tableauCount = static_cast<int>(layout.coveredBy.size());
    WinnableDeal deal;
    // A layout the solver cannot search is dealt once, as without the option.
    if (LayoutFault(layout)) {
        deal.cards = DealCards(tableauCount, random);
        deal.tries = 1;
        return deal;
    }
    do {
        deal.cards = DealCards(tableauCount, random);
        ++deal.tries;
        deal.outcome = Solve(layout, StartPositionOf(deal.cards), nodeBudget).outcome;
    } while (deal.outcome != SolveResult::Outcome::Winnable && deal.tries < tries);
    return deal;
}

SolveResult::Outcome DealVerdict(const DealState& deal, std::uint64_t nodeBudget) {
    if (LayoutFault(deal.layout)) return SolveResult::Outcome::Undecided;
    return Solve(deal.layout, PositionOf(deal), nodeBudget).outcome;
}

}  // namespace tp
