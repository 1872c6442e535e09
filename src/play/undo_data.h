// One entry of a deal's undo history: a play (a card went from the tableau to
// the waste) or a draw (a card went from the stock to the waste).
#pragma once

namespace tp {

class CardController;

inline constexpr int kActionPlay = 0;
inline constexpr int kActionDraw = 1;

struct UndoData {
    int TypeAction = kActionDraw;
    CardController* FirstCard = nullptr;   // the card view played; none for a draw
    CardController* SecondCard = nullptr;  // no record the game makes has one
    int CardValueLeft = 0;                 // the card value played; 0 for a draw
    int CardValueRight = 0;
};

}  // namespace tp
