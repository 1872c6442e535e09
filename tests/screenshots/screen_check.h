// Checks a screenshot against the element tree it was drawn from: every card,
// button and text the tree shows must be drawn inside its rectangle, show its
// own pixels in the picture (not the table's, not something drawn over it),
// stay on the screen, leave the others room and be large enough to touch.
#pragma once

#include <string>
#include <vector>

#include "picture.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;

struct ScreenUnderTest {
    Element& canvas;
    CanvasMapping mapping;
    std::vector<Element*> cards;  // the game's card views, pile views included
    const Picture& screenshot;    // the saved PNG, read back
    OffscreenPainter& painter;    // for a screen of the screenshot's size
    // The same with a margin, for texts that run past the screen's edges.
    OffscreenPainter& widePainter;
    // Marks laid over cards on purpose (the hint's): where one lies, a card
    // is not expected to show its own pixels.
    std::vector<Element*> marks;
};

// The smallest side of a button, in canvas units, that a finger hits reliably.
inline constexpr float kSmallestTouchTarget = 44;

// One sentence per fault, naming the element by its path; empty when the
// screen is sound. The tree is left as it was found.
std::vector<std::string> CheckScreen(const ScreenUnderTest& screen);

// A message or a popup laid over the table must leave the cards in view: one
// sentence for each of `cardPlaces` (every tableau card's place, played or not,
// and the piles) that `element`'s rectangle covers.
std::vector<std::string> CheckLeavesCardsInView(const Element& element,
                                                const std::vector<Element*>& cardPlaces,
                                                const CanvasMapping& mapping);

// Two elements that must not share pixels on the screen: one sentence when
// they do.
std::vector<std::string> CheckApart(const Element& a, const Element& b,
                                    const CanvasMapping& mapping);

}  // namespace tp
