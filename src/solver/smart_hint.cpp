// The advice of the smart hint: the first move of the solver's winning line.
#include "solver/smart_hint.h"

#include "solver/deal_position.h"
#include "solver/solver.h"

namespace tp {

SmartHint AdviseMove(const DealState& deal, std::uint64_t nodeBudget) {
    if (LayoutFault(deal.layout)) return {SmartHint::Advice::Undecided};
    const SolveResult solved = Solve(deal.layout, PositionOf(deal), nodeBudget);
    switch (solved.outcome) {
        case SolveResult::Outcome::NotWinnable:
            return {SmartHint::Advice::NoWin};
        case SolveResult::Outcome::Undecided:
            return {SmartHint::Advice::Undecided};
        case SolveResult::Outcome::Winnable:
            break;
    }
    // A won deal has no next move: nothing is left to advise.
    if (solved.line.empty()) return {SmartHint::Advice::Undecided};
    const int move = solved.line.front();
    if (move == kDrawMove) return {SmartHint::Advice::Draw};
    return {SmartHint::Advice::Play, move};
}

}  // namespace tp
