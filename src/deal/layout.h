// Which tableau card covers which, and the three key cards that win the deal:
// all the solver needs to know of the play screen's tableau.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tp {

// Cards are named by their index in the tableau's layout order.
struct TableauLayout {
    std::vector<std::vector<int>> coveredBy;  // a card is free once all of these are removed
    std::array<int, 3> keys{};                // the peaks; removing all three wins
};

// The most tableau cards a layout may hold: the deck, and the solver's bit masks.
inline constexpr int kMaxTableauCards = 52;

// The classic three peaks of 28 cards: a base row of 10 (indexes 0-9), a row
// of 9 (10-18), a row of 6 (19-24) and the three peaks (25-27), each card
// covered by the two cards below it.
TableauLayout StandardLayout();

// Why the layout cannot be played, none when it can: a sound layout has 1 to 52
// cards, covering indexes in range, no card covering itself, no chain of covers
// leading back to its start (a card in a cycle could never be freed) and three
// distinct keys in range.
std::optional<std::string> LayoutFault(const TableauLayout& layout);

}  // namespace tp
