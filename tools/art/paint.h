// Small drawing helpers over cairo shared by every picture: colours, rounded
// shapes, gradients and lettering measured by cap height.
#pragma once

#include <string>

#include <cairo.h>

#include "color.h"
#include "fonts.h"

namespace tp::art {

inline constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, Rgb c, double alpha = 1);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
// A five-pointed star, point up, as the current path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner);

// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1.
void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1);
// Fills the current path with a radial gradient, `inner` at the centre.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer);

// A soft shadow under a rounded rectangle: a few widening translucent rings.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha);

// Runs `body` between cairo_save and cairo_restore.
template <typename Body>
void Saved(cairo_t* cr, Body&& body) {
    cairo_save(cr);
    body();
    cairo_restore(cr);
}

struct TextStyle {
    Face face = Face::SansBold;
    double capHeight = 20;  // height of a capital letter, in the current units
    Rgb fill{1, 1, 1};
    double alpha = 1;
    double outline = 0;  // width of a dark rim drawn under the fill; 0 for none
    Rgb outlineColor{0, 0, 0};
    double outlineAlpha = 0.85;
    double maxWidth = 0;  // squeeze horizontally to fit; 0 for no limit
};

// Letters `text` so that the point (ax, ay) of its box (0..1 across the ink
// width, 0..1 down the cap height) lands on (x, y).
void DrawText(cairo_t* cr, const Fonts& fonts, const std::string& text, double x, double y,
              const TextStyle& style, double ax = 0.5, double ay = 0.5);

// The ink width the text would take at that cap height (before any squeeze).
double TextWidth(cairo_t* cr, const Fonts& fonts, const std::string& text, const TextStyle& style);

}  // namespace tp::art
