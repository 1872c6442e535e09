// One entry of a deal's undo history: a play (a card went from the tableau to
// the waste) or a draw (a card went from the stock to the waste). Cards are
// named by their place in the play screen's card list, never by their view.
#pragma once

namespace tp {

inline constexpr int kActionPlay = 0;
inline constexpr int kActionDraw = 1;
inline constexpr int kNoCard = -1;

struct UndoData {
    int typeAction = kActionDraw;
    int firstCard = kNoCard;   // the card played; none for a draw
    int secondCard = kNoCard;  // no record the game makes has one
    int cardValueLeft = 0;     // the card value played; 0 for a draw
    int cardValueRight = 0;
};

}  // namespace tp
