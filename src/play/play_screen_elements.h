// The play screen's elements, found by name in its screen definition when the
// screen is made (PlayGameController::Create), and its card views: plain
// pointers into the screen's tree, which outlives them. The controller lays
// them out, shows the deal on them and animates them; tests and the game's
// driver read them through PlayGameController::Elements().
#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace tp {

class CardController;

struct PlayScreenElements {
    // ---- the card views ---------------------------------------------------------
    std::vector<CardController*> allCardList;  // the tableau in its order, then the piles
    CardController* cardLeft = nullptr;        // the stock
    CardController* cardRight = nullptr;       // the waste
    // The peaks' top cards.
    CardController* cardKey = nullptr;
    CardController* cardKey2 = nullptr;
    CardController* cardKey3 = nullptr;

    // ---- the panel, the texts and the popups --------------------------------------
    Element* playGame = nullptr;  // the panel (its opacity group)
    Element* backGround = nullptr;
    Element* cardBack = nullptr;  // the card back's picture, and the stock pile image
    Element* levelText = nullptr;
    Element* levelElement = nullptr;
    Element* moveText = nullptr;
    Element* timeText = nullptr;
    Element* currentTurnText = nullptr;  // the turns counter
    Element* textEnd = nullptr;
    Element* losePopUp = nullptr;
    Element* loseDialog = nullptr;  // the lose popup's panel, placed by the layout
    Element* endAnim = nullptr;
    Element* dailyObj = nullptr;  // the daily banner
    Element* dailyText = nullptr;
    Element* stockCount = nullptr;  // the cards left in the stock, under it
    Element* runCount = nullptr;    // "Run 4", under the waste
    Element* dealNumberText = nullptr;

    // ---- the flights ----------------------------------------------------------------
    Element* drop1 = nullptr;
    Element* drop2 = nullptr;  // the undo's second flying image
    Element* dropHolder = nullptr;
    std::vector<Element*> dropList;  // the pool of flying images for plays
    Element* splitTarget = nullptr;
    Element* targetDrop = nullptr;
    Element* heart1 = nullptr;  // the turning point of a played card's jump

    // ---- drawing and hints ------------------------------------------------------------
    Element* drawBtn = nullptr;
    Element* hint1 = nullptr;
    Element* hint2 = nullptr;
    Element* hintObject = nullptr;
    Element* toast = nullptr;
    Element* toastText = nullptr;
    Element* blinkDraw = nullptr;

    // ---- containers that the layout for portrait, landscape and hand moves ------------
    Element* textPlayGame = nullptr;
    Element* rectAllText = nullptr;
    Element* buttonBoxBottom = nullptr;
    Element* buttonBoxPortrait = nullptr;
    Element* left = nullptr;
    Element* right = nullptr;
    Element* gameBox = nullptr;
    Element* drawBox = nullptr;
};

}  // namespace tp
