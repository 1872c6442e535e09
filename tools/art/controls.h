// Touchable pictures: flat buttons (labels are texts laid over them), round
// icon buttons, check boxes and the month arrows.
#pragma once

#include <cairo.h>

#include "color.h"
#include "icons.h"

namespace tp::art {

inline constexpr double kButtonW = 240;
inline constexpr double kButtonH = 88;
inline constexpr double kIconSize = 96;

// A flat rounded button with a darker lip along its bottom edge; pressed, the
// face is a shade darker and sits on the lip.
void DrawButton(cairo_t* cr, Rgb color, bool pressed);

// A round button with a white glyph.
void DrawIconButton(cairo_t* cr, Glyph glyph, Rgb color, bool pressed);

inline constexpr double kCheckSize = 56;
void DrawCheckBox(cairo_t* cr, bool checked);

// White, so that the game's tint greys it out when the arrow is disabled.
inline constexpr double kArrowSize = 72;
void DrawArrow(cairo_t* cr, bool right);

}  // namespace tp::art
