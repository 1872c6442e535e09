// The sixteen card-face decks: what sets each deck apart, and the drawing of
// a face (by card value 0..51) and of the deck's thumbnail for the picker.
#pragma once

#include <string>

#include <cairo.h>

#include "card_shape.h"
#include "color.h"
#include "fonts.h"
#include "suits.h"

namespace tp::art {

enum class IndexSize { Standard, Large };

struct DeckStyle {
    std::string name;  // for the sprite list
    Rgb face;
    Rgb border;
    Rgb suitColor[4];  // by Suit
    Face indexFace = Face::SansBold;
    PipStyle pips = PipStyle::Classic;
    IndexSize index = IndexSize::Standard;
    Rgb accent;               // the court emblems and frames
    bool innerFrame = false;  // a thin line inside the border
};

inline constexpr int kDeckCount = 16;
inline constexpr int kCardValues = 52;

const DeckStyle& Deck(int deck);

// A card face in the 80 x 112 card box. value / 4 is the rank less one
// (0 = Ace, 12 = King), value % 4 the suit.
void DrawCardFace(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int value);

// The picker's thumbnail: three of the deck's cards.
void DrawDeckThumbnail(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck);

}  // namespace tp::art
