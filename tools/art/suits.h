// The four suit symbols as vector paths, in two drawing styles.
#pragma once

#include <cairo.h>

namespace tp::art {

// Card value % 4 gives the suit in this order.
enum class Suit { Spades, Hearts, Diamonds, Clubs };

// Classic: the familiar curved shapes. Geometric: built from circles, squares
// and straight lines.
enum class PipStyle { Classic, Geometric };

// Adds the suit's outline to the current path, centred on (cx, cy), `height`
// tall, turned upside down when `flipped`.
void SuitPath(cairo_t* cr, Suit suit, PipStyle style, double cx, double cy, double height,
              bool flipped = false);

}  // namespace tp::art
