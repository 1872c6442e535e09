// An exact solver for a deal seen with every card known: does some sequence of
// draws and plays remove the three key cards, and which one.
#pragma once

#include <cstdint>
#include <vector>

#include "deal/layout.h"
#include "platform/result.h"

namespace tp {

// A moment of a deal. Cards are tableau indexes of the layout it is played on.
struct Position {
    std::vector<int> tableauValues;  // a removed card's entry is ignored
    std::vector<bool> removed;
    std::vector<int> stock;  // entry 0 is the next card drawn
    int wasteTop = -1;       // the value plays are matched against; -1 while the waste is empty
};

inline constexpr int kDrawMove = -1;

struct SolveResult {
    enum class Outcome { Winnable, NotWinnable, Undecided };
    Outcome outcome = Outcome::Undecided;
    std::vector<int> line;    // a winning sequence of moves: kDrawMove, or the tableau index played
    std::uint64_t nodes = 0;  // positions visited
};

// Accepts a position that fits the layout: one value and one removed flag per
// card, values 0 to 51, and no value in two places among the tableau cards
// still in play, the stock and the waste top.
Result<Position> ValidatePosition(const TableauLayout& layout, Position position);

// Searches every line of play from the position, depth first, remembering the
// positions already proven lost. It gives up after visiting nodeBudget
// positions (Undecided). The layout must have no LayoutFault; a position
// that ValidatePosition refuses is Undecided at once, without a search.
SolveResult Solve(const TableauLayout& layout, const Position& position, std::uint64_t nodeBudget);

}  // namespace tp
