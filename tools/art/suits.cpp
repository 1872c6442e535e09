// Suit outlines drawn in a unit box (height 1, centred on the origin, y down)
// and then scaled into place.
#include "suits.h"

#include <cmath>

#include "paint.h"

namespace tp::art {
namespace {

void ClassicHeart(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.15, 0.3, -0.5, 0.08, -0.5, -0.2);
    cairo_curve_to(cr, -0.5, -0.42, -0.35, -0.5, -0.25, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, 0, -0.4, 0, -0.3);
    cairo_curve_to(cr, 0, -0.4, 0.1, -0.5, 0.25, -0.5);
    cairo_curve_to(cr, 0.35, -0.5, 0.5, -0.42, 0.5, -0.2);
    cairo_curve_to(cr, 0.5, 0.08, 0.15, 0.3, 0, 0.5);
    cairo_close_path(cr);
}

// The flared stem under a spade or a club, from the body at `top` to the foot.
// Every part of a symbol runs clockwise, so that overlapping parts unite under
// the non-zero fill rule instead of cancelling out.
void Stem(cairo_t* cr, double top, double halfFoot) {
    cairo_move_to(cr, 0.04, top);
    cairo_curve_to(cr, 0.05, 0.36, 0.12, 0.46, halfFoot, 0.5);
    cairo_line_to(cr, -halfFoot, 0.5);
    cairo_curve_to(cr, -0.12, 0.46, -0.05, 0.36, -0.04, top);
    cairo_close_path(cr);
}

void ClassicSpade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.15, -0.3, 0.5, -0.1, 0.5, 0.12);
    cairo_curve_to(cr, 0.5, 0.3, 0.36, 0.37, 0.26, 0.37);
    cairo_curve_to(cr, 0.14, 0.37, 0.06, 0.3, 0, 0.2);
    cairo_curve_to(cr, -0.06, 0.3, -0.14, 0.37, -0.26, 0.37);
    cairo_curve_to(cr, -0.36, 0.37, -0.5, 0.3, -0.5, 0.12);
    cairo_curve_to(cr, -0.5, -0.1, -0.15, -0.3, 0, -0.5);
    cairo_close_path(cr);
    Stem(cr, 0.15, 0.2);
}

void ClassicDiamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.11, -0.3, 0.22, -0.14, 0.38, 0);
    cairo_curve_to(cr, 0.22, 0.14, 0.11, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.11, 0.3, -0.22, 0.14, -0.38, 0);
    cairo_curve_to(cr, -0.22, -0.14, -0.11, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void ClassicClub(cairo_t* cr) {
    Circle(cr, 0, -0.26, 0.235);
    Circle(cr, -0.265, 0.07, 0.235);
    Circle(cr, 0.265, 0.07, 0.235);
    Circle(cr, 0, 0.02, 0.14);
    Stem(cr, 0.1, 0.2);
}

// A square turned on its corner with a circle on each upper side.
void GeometricHeart(cairo_t* cr) {
    constexpr double d = 0.4531;  // half diagonal of the square
    constexpr double c = 0.0469;  // its centre, so that the whole is 1 tall
    constexpr double r = d * 0.70710678;
    cairo_move_to(cr, 0, c - d);
    cairo_line_to(cr, d, c);
    cairo_line_to(cr, 0, c + d);
    cairo_line_to(cr, -d, c);
    cairo_close_path(cr);
    Circle(cr, -d / 2, c - d / 2, r);
    Circle(cr, d / 2, c - d / 2, r);
}

void GeometricSpade(cairo_t* cr) {
    Saved(cr, [&] {
        cairo_translate(cr, 0, -0.11);
        cairo_scale(cr, 0.78, -0.78);
        GeometricHeart(cr);
    });
    // The mirrored heart runs anticlockwise, so the stem does too.
    cairo_move_to(cr, 0, 0.12);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_line_to(cr, 0.2, 0.5);
    cairo_close_path(cr);
}

void GeometricDiamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_line_to(cr, 0.36, 0);
    cairo_line_to(cr, 0, 0.5);
    cairo_line_to(cr, -0.36, 0);
    cairo_close_path(cr);
}

void GeometricClub(cairo_t* cr) {
    Circle(cr, 0, -0.27, 0.23);
    Circle(cr, -0.26, 0.08, 0.23);
    Circle(cr, 0.26, 0.08, 0.23);
    Circle(cr, 0, 0.0, 0.12);
    cairo_move_to(cr, 0, 0.05);
    cairo_line_to(cr, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_close_path(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, PipStyle style, double cx, double cy, double height,
              bool flipped) {
    Saved(cr, [&] {
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, height, flipped ? -height : height);
        const bool classic = style == PipStyle::Classic;
        switch (suit) {
            case Suit::Spades:
                classic ? ClassicSpade(cr) : GeometricSpade(cr);
                break;
            case Suit::Hearts:
                classic ? ClassicHeart(cr) : GeometricHeart(cr);
                break;
            case Suit::Diamonds:
                classic ? ClassicDiamond(cr) : GeometricDiamond(cr);
                break;
            case Suit::Clubs:
                classic ? ClassicClub(cr) : GeometricClub(cr);
                break;
        }
    });
}

}  // namespace tp::art
