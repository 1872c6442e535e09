// The eight back patterns and eight colourways; back k pairs pattern k % 8
// with a colourway that shifts every eight backs, so no two backs are alike.
// Every pattern is laid out from the card's centre, which keeps it symmetric.
#include "card_backs.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "card_shape.h"
#include "paint.h"

namespace tp::art {
namespace {

// Draws the back of a playing card: a white blank, a coloured pattern clipped to a rounded box
// inside the margin, then a frame and a rim on top. DrawCardBack turns the back's number into a
// set of three colours and a pattern function, paints the main colour and calls the pattern
// through a table of function pointers. The patterns lay their paths past the edges of the box and
// leave the clip to trim them, so they need it in place when they run. They keep no state of their
// own: the cairo context carries path, colour and line width from one step to the next.
struct Colourway {
    Rgb main;
    Rgb dark;
    Rgb light;
};

// DrawCardBack picks an entry by position, so moving one recolours the backs that use it.
constexpr std::array<Colourway, 8> kColourways{{
    {Hex(0x1E4FA3), Hex(0x143A7A), Hex(0xDCE7FA)},  // royal blue
    {Hex(0xB71C1C), Hex(0x861313), Hex(0xFDE3E3)},  // crimson
    {Hex(0x1B5E20), Hex(0x113F15), Hex(0xDFF0E0)},  // forest
    {Hex(0x5E35B1), Hex(0x43238A), Hex(0xEAE3F7)},  // violet
    {Hex(0x00796B), Hex(0x00564C), Hex(0xD9F1EE)},  // teal
    {Hex(0xD35400), Hex(0xA03F00), Hex(0xFFEBD6)},  // orange
    {Hex(0x37474F), Hex(0x222D33), Hex(0xE6EBEE)},  // charcoal
    {Hex(0x6D1B3B), Hex(0x4A1028), Hex(0xF4D58D)},  // burgundy and gold
}};

constexpr double kMargin = 4.5;
constexpr double kCx = kBodyW / 2;
constexpr double kCy = kBodyH / 2;
// The card's half diagonal is about 68 units (39.5 across, 55.5 down), so 90 passes every corner.
constexpr double kReach = 90;  // far enough from the centre to cover the card

// Strokes the path built so far; cairo_stroke also clears it, so the caller can start the next
// shape at once.
void Stroke(cairo_t* cr, Rgb c, double alpha, double width) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Lattice(cairo_t* cr, const Colourway& c) {
    constexpr double s = 7;
    for (int k = -14; k <= 14; ++k) {
        cairo_move_to(cr, kCx + k * s - kReach, kCy - kReach);
        cairo_line_to(cr, kCx + k * s + kReach, kCy + kReach);
        cairo_move_to(cr, kCx + k * s - kReach, kCy + kReach);
        cairo_line_to(cr, kCx + k * s + kReach, kCy - kReach);
    }
    Stroke(cr, c.light, 0.55, 0.7);
    // A small diamond in the middle of every cell.
    for (int i = -14; i <= 14; ++i) {
        for (int j = -14; j <= 14; ++j) {
            // The lines cross where i + j is even, so odd sums are the cell centres: i = 1, j = 0
            // lies 3.5 units from the crossings on either side. A negative odd sum leaves -1,
            // which is why the test is against 0 and not 1.
            if ((i + j) % 2 == 0) continue;
            const double x = kCx + i * s / 2, y = kCy + j * s / 2;
            cairo_move_to(cr, x, y - 1.4);
            cairo_line_to(cr, x + 1.4, y);
            cairo_line_to(cr, x, y + 1.4);
            cairo_line_to(cr, x - 1.4, y);
            cairo_close_path(cr);
        }
    }
    SetColor(cr, c.dark);
    cairo_fill(cr);
}

void Rings(cairo_t* cr, const Colourway& c) {
    SetColor(cr, c.dark);
    // Covers the main colour that DrawCardBack painted; only the clip bounds cairo_paint.
    cairo_paint(cr);
    // Each band is 3.2 wide: the first spans 11.4 to 14.6 and the next starts at 17.4, so the thin
    // line at r + 3 = 16 runs down the middle of the dark gap.
    for (double r = 13; r < kReach; r += 6) {
        Circle(cr, kCx, kCy, r);
        Stroke(cr, c.main, 1, 3.2);
        Circle(cr, kCx, kCy, r + 3);
        Stroke(cr, c.light, 0.45, 0.6);
    }
    Circle(cr, kCx, kCy, 10);
    SetColor(cr, c.light);
    cairo_fill(cr);
    StarPath(cr, kCx, kCy, 7, 3);
    SetColor(cr, c.main);
    cairo_fill(cr);
}

void Waves(cairo_t* cr, const Colourway& c) {
    constexpr double spacing = 5, amplitude = 1.6, wavelength = 12;
    for (int j = -12; j <= 12; ++j) {
        const double base = kCy + j * spacing;
        for (double dx = -45; dx <= 45; dx += 1) {
            // The sine is odd about the centre, so a half turn of the card lays row j exactly on
            // row -j, which has the same colour.
            const double y = base + amplitude * std::sin(2 * kPi * dx / wavelength);
            // Whole-number steps are exact in a double, so this comparison reliably finds the
            // first point.
            if (dx == -45)
                cairo_move_to(cr, kCx + dx, y);
            else
                cairo_line_to(cr, kCx + dx, y);
        }
        Stroke(cr, j % 2 == 0 ? c.light : c.dark, j % 2 == 0 ? 0.75 : 0.8, j % 2 == 0 ? 1.1 : 0.9);
    }
}

// Chevrons point away from the middle row, so the top and bottom halves mirror.
void Chevrons(cairo_t* cr, const Colourway& c) {
    constexpr double spacing = 6, width = 10, rise = 3.5;
    for (int j = -10; j <= 10; ++j) {
        const double base = kCy + j * spacing;
        // The sign mirrors the halves about y = 55.5: row 1 has its base at 61.5 and its tips at
        // 58, row -1 has them at 49.5 and 53. Row 0 has no direction and is replaced by the
        // straight bar below.
        const double dir = j < 0 ? -1 : (j > 0 ? 1 : 0);
        if (dir == 0) continue;
        for (int i = -6; i <= 6; ++i) {
            const double x = kCx + i * width;
            // Only the first chevron needs a start point; each later one begins where the last
            // ended.
            if (i == -6) cairo_move_to(cr, x - width / 2, base);
            cairo_line_to(cr, x, base - dir * rise);
            cairo_line_to(cr, x + width / 2, base);
        }
        const bool even = std::abs(j) % 2 == 0;
        Stroke(cr, even ? c.light : c.dark, even ? 0.85 : 1, even ? 1.6 : 1.2);
    }
    cairo_move_to(cr, kCx - kReach, kCy);
    cairo_line_to(cr, kCx + kReach, kCy);
    Stroke(cr, c.light, 0.9, 2.2);
}

void Stars(cairo_t* cr, const Colourway& c) {
    constexpr double s = 10;
    for (int j = -7; j <= 7; ++j) {
        for (int i = -5; i <= 5; ++i) {
            const double x = kCx + i * s + (std::abs(j) % 2 ? s / 2 : 0);
            StarPath(cr, x, kCy + j * s * 0.75, 2.6, 1.1);
        }
    }
    SetColor(cr, c.light, 0.85);
    cairo_fill(cr);
    // Comes after the small stars so that its opaque fill hides those beneath it.
    StarPath(cr, kCx, kCy, 11, 4.6);
    SetColor(cr, c.dark);
    cairo_fill_preserve(cr);
    Stroke(cr, c.light, 1, 0.8);
}

void Tartan(cairo_t* cr, const Colourway& c) {
    constexpr double period = 16;
    // All the bands form one path with one fill, so a crossing takes the 0.55 tint once and is no
    // darker than the rest.
    for (int k = -6; k <= 6; ++k) {
        const double o = k * period;
        cairo_rectangle(cr, kCx + o - 3.5, kCy - kReach, 7, 2 * kReach);
        cairo_rectangle(cr, kCx - kReach, kCy + o - 3.5, 2 * kReach, 7);
    }
    SetColor(cr, c.dark, 0.55);
    cairo_fill(cr);
    for (int k = -6; k <= 6; ++k) {
        const double o = k * period;
        cairo_move_to(cr, kCx + o, kCy - kReach);
        cairo_line_to(cr, kCx + o, kCy + kReach);
        cairo_move_to(cr, kCx - kReach, kCy + o);
        cairo_line_to(cr, kCx + kReach, kCy + o);
    }
    Stroke(cr, c.light, 0.8, 0.7);
    for (int k = -6; k <= 6; ++k) {
        // Half a period puts these wide, faint lines midway between the bands.
        const double o = k * period + period / 2;
        cairo_move_to(cr, kCx + o, kCy - kReach);
        cairo_line_to(cr, kCx + o, kCy + kReach);
        cairo_move_to(cr, kCx - kReach, kCy + o);
        cairo_line_to(cr, kCx + kReach, kCy + o);
    }
    Stroke(cr, c.light, 0.35, 1.6);
}

void Dots(cairo_t* cr, const Colourway& c) {
    constexpr double s = 6.5;
    for (int j = -12; j <= 12; ++j) {
        for (int i = -8; i <= 8; ++i) {
            const double x = kCx + i * s + (std::abs(j) % 2 ? s / 2 : 0);
            // Rows 0.866 of a step apart, with odd rows moved half a step, put neighbours 6.5
            // units apart in every direction.
            Circle(cr, x, kCy + j * s * 0.866, (i + j) % 3 == 0 ? 2.0 : 1.3);
        }
    }
    SetColor(cr, c.light, 0.8);
    cairo_fill(cr);
}

// Diamonds on the whole-number lattice are dark; those between them keep the
// main colour, and dashed lines run along their edges.
void Argyle(cairo_t* cr, const Colourway& c) {
    constexpr double w = 14, h = 20;
    for (int j = -4; j <= 4; ++j) {
        for (int i = -4; i <= 4; ++i) {
            const double x = kCx + i * w, y = kCy + j * h;
            cairo_move_to(cr, x, y - h / 2);
            cairo_line_to(cr, x + w / 2, y);
            cairo_line_to(cr, x, y + h / 2);
            cairo_line_to(cr, x - w / 2, y);
            cairo_close_path(cr);
        }
    }
    SetColor(cr, c.dark);
    cairo_fill(cr);
    const double dash[] = {1.6, 1.4};
    cairo_set_dash(cr, dash, 2, 0);
    for (int k = -12; k <= 12; ++k) {
        // The half step makes the lines meet the diamonds' side corners, and the w / h slope
        // follows their edges: the line for k = 0 runs through (0, -10) and (7, 0) from the
        // centre.
        const double o = (k + 0.5) * w;
        cairo_move_to(cr, kCx + o - kReach * w / h, kCy - kReach);
        cairo_line_to(cr, kCx + o + kReach * w / h, kCy + kReach);
        cairo_move_to(cr, kCx + o - kReach * w / h, kCy + kReach);
        cairo_line_to(cr, kCx + o + kReach * w / h, kCy - kReach);
    }
    Stroke(cr, c.light, 0.7, 0.5);
    // The dash would otherwise stay on for later strokes in this cairo state.
    cairo_set_dash(cr, nullptr, 0, 0);
}

using Pattern = void (*)(cairo_t*, const Colourway&);
// The position is the pattern number, so the order decides which picture each back has.
constexpr std::array<Pattern, 8> kPatterns{Lattice, Rings,  Waves, Chevrons,
                                           Stars,   Tartan, Dots,  Argyle};

}  // namespace

void DrawCardBack(cairo_t* cr, int back) {
    // The shift of 3 for every eight backs gives each pattern a new colour: pattern 0 takes
    // colours 0, 3, 6 and 1 on backs 0, 8, 16 and 24. Pairs would first repeat at back 64. The
    // back must not be negative, as neither lookup checks its index.
    const Colourway& c = kColourways[static_cast<std::size_t>((back + 3 * (back / 8)) % 8)];
    DrawCardBlank(cr, Hex(0xFFFFFF), Hex(0xB4B4B4));
    const double x = kMargin, y = kMargin, w = kBodyW - 2 * kMargin, h = kBodyH - 2 * kMargin;
    Saved(cr, [&] {
        RoundedRect(cr, x, y, w, h, 2.5);
        cairo_clip(cr);
        SetColor(cr, c.main);
        cairo_paint(cr);
        kPatterns[static_cast<std::size_t>(back % 8)](cr, c);
    });
    // A light frame inside the pattern and a dark rim around it.
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 1.5);
    Stroke(cr, c.light, 0.9, 0.8);
    // Stroked outside the clipped block, since half of the rim's width lies beyond the clip's
    // edge.
    RoundedRect(cr, x, y, w, h, 2.5);
    Stroke(cr, c.dark, 1, 0.8);
}

}  // namespace tp::art
