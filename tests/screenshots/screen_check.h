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
};

// The smallest side of a button, in canvas units, that a finger hits reliably.
inline constexpr float kSmallestTouchTarget = 44;

// One sentence per fault, naming the element by its path; empty when the
// screen is sound. The tree is left as it was found.
std::vector<std::string> CheckScreen(const ScreenUnderTest& screen);

}  // namespace tp
