// The white symbols on the round icon buttons, each drawn in a 96 x 96 box.
#pragma once

#include <cairo.h>

#include "color.h"

namespace tp::art {

enum class Glyph {
    Settings,
    Back,
    Undo,
    Hint,
    NewDeal,
    Home,
    Map,
    Retry,
    Next,
    Close,
    Play,
    Trophy,
    More,
    SoundOn,
    SoundOff,
    Statistics,
    Question
};

// Draws the glyph in `ink`; `ground` is the button's colour, used for the
// cut-outs some glyphs have (the new card's plus, the door, the map's folds).
void DrawGlyph(cairo_t* cr, Glyph glyph, Rgb ink, Rgb ground);

}  // namespace tp::art
