// The shape every card picture shares: 80 x 112 canvas units (5 : 7), rounded
// corners, a hairline border and a small shadow at the bottom right.
#pragma once

#include <cairo.h>

#include "color.h"

namespace tp::art {

inline constexpr double kCardW = 80;
inline constexpr double kCardH = 112;
// The card itself stops one unit short of the sprite's right and bottom edges;
// that unit holds the shadow.
inline constexpr double kBodyW = kCardW - 1;
inline constexpr double kBodyH = kCardH - 1;
inline constexpr double kCornerRadius = 0.06 * kCardW;

// A picker's item (a deck, a back or a background thumbnail): 5 : 7 like a
// card, half as large again.
inline constexpr double kThumbW = 120;
inline constexpr double kThumbH = 168;

// The card's outline as the current path.
void CardPath(cairo_t* cr);
// Shadow, body filled with `face`, hairline `border`.
void DrawCardBlank(cairo_t* cr, Rgb face, Rgb border);
// Restricts drawing to the card's body.
void ClipToCard(cairo_t* cr);

}  // namespace tp::art
