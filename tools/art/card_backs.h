// Card backs: symmetric patterns in several colourways inside a white margin,
// so that a face-down card can never pass for a face-up one.
#pragma once

#include <cairo.h>

namespace tp::art {

inline constexpr int kBackCount = 32;

// Back `back` (0..kBackCount-1) in the 80 x 112 card box.
void DrawCardBack(cairo_t* cr, int back);

}  // namespace tp::art
