// A deal in play as plain data: the cards on the tableau and which are gone, the
// stock, the waste and the moves made, with the rules as free functions on it.
// It knows nothing of time, views or the platform: the play screen animates it,
// the solver's greedy player and the tests play it directly.
#pragma once

#include <optional>
#include <vector>

#include "deal/layout.h"
#include "deal/shuffle.h"

namespace tp {

// Play and Draw are the moves of play. The other two only come back with a
// resumed history: StockPlay, a card recorded as played off the stock, and
// Other, a record that moves nothing.
enum class MoveKind { Play, Draw, StockPlay, Other };

// One entry of the undo history: a play names the tableau card played.
struct Move {
    MoveKind kind = MoveKind::Draw;
    int card = -1;
};

struct DealState {
    TableauLayout layout;
    std::vector<int> tableau;   // a card value 0 to 51 per tableau card, in layout order
    std::vector<bool> removed;  // per tableau card: played onto the waste
    std::vector<int> stock;     // entry 0 is drawn next
    std::vector<int> waste;     // the last entry is the waste card
    std::vector<Move> history;  // oldest first
};

// A deal with nothing played: `tableau` holds one value per card of `layout`.
DealState StartDeal(TableauLayout layout, std::vector<int> tableau, std::vector<int> stock);

int TableauSize(const DealState& deal);
bool IsTableauCard(const DealState& deal, int card);
// Not yet played and with every card lying on it played.
bool IsFree(const DealState& deal, int card);
// Free and a neighbour in rank of the waste card; nothing plays on an empty waste.
bool CanPlay(const DealState& deal, int card);
// The cards that play now, in layout order: what the hint walks.
std::vector<int> PlayableCards(const DealState& deal);

// Each returns false, changing nothing, when the move is not allowed.
bool Play(DealState& deal, int card);
// Draws the top card of the stock, or the card `under` cards down: those above
// it are on their way back to the stock from an undone draw and stay on top.
bool Draw(DealState& deal, int under = 0);

// The three key cards are gone.
bool IsWon(const DealState& deal);
// Not won, the stock is empty and nothing plays.
bool IsLost(const DealState& deal);

// A run is the plays made one after another without a draw between them. The
// run in progress counts the plays since the last draw (a resumed record that
// moves nothing neither ends nor lengthens it); the longest is the deal's best.
int CurrentRun(const DealState& deal);
int LongestRun(const DealState& deal);

// The cards as they were dealt, worked out from the deal as it stands: the
// tableau, and the stock in the order it is drawn, the cards drawn from it
// first. The same cards deal the same deal again from the start.
DealtCards StartingCards(const DealState& deal);

// Takes back the last move and hands it back; none when there is none. A play
// returns its card to the tableau. A draw returns the waste card to the top of
// the stock, except the deal's first draw, which turns the first waste card: its
// entry leaves the history and the piles stay as they are. A StockPlay returns
// the waste card to the top of the stock, even the first; an Other only leaves
// the history.
std::optional<Move> Undo(DealState& deal);

}  // namespace tp
