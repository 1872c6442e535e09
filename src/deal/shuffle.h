// The shuffle of a new deal: the 52 card values dealt onto the tableau in
// layout order, and the rest onto the stock.
#pragma once

#include <functional>
#include <vector>

namespace tp {

inline constexpr int kDeckSize = 52;

// A uniform random integer in [low, high): the game's random numbers, or a test's.
using RandomRange = std::function<int(int low, int high)>;

struct DealtCards {
    std::vector<int> tableau;  // one value per tableau card, in layout order
    std::vector<int> stock;    // entry 0 is the top, the next card drawn
};

// Each tableau card in turn takes a value drawn uniformly from the values still
// in the pool; the remaining values then go onto the stock in the order drawn.
// A tableau count outside 0 to 52 is clamped to it.
DealtCards DealCards(int tableauCount, const RandomRange& random);

}  // namespace tp
