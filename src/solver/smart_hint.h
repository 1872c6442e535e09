// The hint that knows the way: the next move of a winning line from the deal
// in play, when the solver can decide the position quickly enough to answer
// the hint button at once.
#pragma once

#include <cstdint>

#include "deal/deal_state.h"

namespace tp {

// Small enough that the hint answers in the frame it is asked (about 3 ms at
// most on a desktop core); it decides nine in ten positions of a deal.
inline constexpr std::uint64_t kSmartHintNodeBudget = 20'000;

struct SmartHint {
    enum class Advice {
        Play,       // play `card`, the winning line's next move
        Draw,       // the winning line draws next
        NoWin,      // no line from here wins
        Undecided,  // not decided within the budget
    };
    Advice advice = Advice::Undecided;
    int card = -1;  // the tableau card to play, with Advice::Play
};

SmartHint AdviseMove(const DealState& deal, std::uint64_t nodeBudget = kSmartHintNodeBudget);

}  // namespace tp
