// The game's small pictures: stars, digits, cups, lock, gift, tick, calendar
// cells, glows, level tiles and markers. Sizes are in canvas units.
#pragma once

#include <string>

#include <cairo.h>

#include "color.h"
#include "fonts.h"

namespace tp::art {

// Stars, won (gold) or not (grey outline), in a size x size box.
void DrawStar(cairo_t* cr, double size, bool won);

// One digit picture ("0".."9" or ":") of a digit set in a w x h box.
struct DigitSet {
    double w;  // width of a digit; the colon is narrower
    double h;
    double capHeight;
    Rgb fill;
    double outline;  // 0 for none
    Rgb outlineColor;
};
inline constexpr int kDigitSetCount = 3;
const DigitSet& DigitSetStyle(int set);
double ColonWidth(const DigitSet& set);
void DrawDigit(cairo_t* cr, const Fonts& fonts, const DigitSet& set, const std::string& glyph);

// A cup in silver-white, multiplied by `tint` with `alpha` as the game tints
// it; white and 1 give the picture the game tints itself.
inline constexpr double kCupW = 96;
inline constexpr double kCupH = 112;
void DrawCup(cairo_t* cr, Rgb tint, double alpha);

inline constexpr double kLockW = 64;
inline constexpr double kLockH = 80;
void DrawLock(cairo_t* cr);
// The picker's locked item: a dark 5 : 7 tile with a padlock, 120 x 168.
void DrawLockedTile(cairo_t* cr);

inline constexpr double kGiftSize = 88;
void DrawGift(cairo_t* cr);

inline constexpr double kTickSize = 56;
void DrawTick(cairo_t* cr);

// Calendar day cells, 96 x 96: plain, selected, today, and a white mask of the
// same shape for the overlay the game tints.
enum class DayCell { Plain, Selected, Today, Mask };
inline constexpr double kDayCellSize = 96;
void DrawDayCell(cairo_t* cr, DayCell cell);

// A soft ring of light, for the idle marker on the draw button (size x size).
void DrawGlowRing(cairo_t* cr, double size);
// A white glow around a card's outline, tinted by the game for the hint.
inline constexpr double kCardGlowW = 100;
inline constexpr double kCardGlowH = 132;
void DrawCardGlow(cairo_t* cr);

// Level buttons of the map, 120 x 120.
inline constexpr double kLevelTileSize = 120;
void DrawLevelTile(cairo_t* cr, bool locked);

// A word in white on a dark rim, for pictures that carry a fixed label.
void DrawLabel(cairo_t* cr, const Fonts& fonts, const std::string& text, double w, double h);

// The new-record ribbon, 200 x 72.
void DrawRecordBadge(cairo_t* cr, const Fonts& fonts);

// Page indicators of the map, size x size.
void DrawDot(cairo_t* cr, double size, bool current);

// The picker's selection marker, 120 x 168: a gold frame with a tick.
void DrawSelectionMarker(cairo_t* cr);

// An empty pile's place on the table, 80 x 112.
void DrawCardSlot(cairo_t* cr);

}  // namespace tp::art
