// Icon glyphs as plain strokes and fills, centred on (48, 48) and about 50
// units across, so every icon button carries the same visual weight.
#include "icons.h"

#include <cmath>

#include "paint.h"

namespace tp::art {
namespace {

// Glyph coordinates are offsets from this one value on both axes. In cairo's default axes y grows
// downwards, so kC - 18 lies above the middle and cairo_arc, which runs through growing angles,
// goes clockwise on screen.
constexpr double kC = 48;  // centre of the box

// Strokes the current path and uses it up, so the next shape starts from an empty path. The round
// caps add half the width beyond each open end, which counts towards a glyph's size.
void Pen(cairo_t* cr, Rgb ink, double width) {
    SetColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills and uses up the current path under whatever fill rule is set; Gear puts the winding rule
// back for that reason.
void Fill(cairo_t* cr, Rgb ink) {
    SetColor(cr, ink);
    cairo_fill(cr);
}

void Gear(cairo_t* cr, Rgb ink) {
    constexpr int kTeeth = 8;
    constexpr double outer = 23, inner = 17.5;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: rise, top, fall, gap; a quarter of a tooth's angle each.
        const double a = (i - 0.5) * 2 * kPi / (kTeeth * 4);
        // Points 1 and 2 of each group of four lie on the outer radius, 0 and 3 on the inner one.
        // With 32 points, 11.25 degrees apart, the first tooth's top runs from 5.625 to 16.875
        // degrees and the next tooth follows 45 degrees on.
        const double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        const double x = kC + r * std::cos(a), y = kC + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The hub's hole, cut with the even-odd rule.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, kC, kC, 7.5, 0, -2 * kPi);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke keeps the path for the fill below and rounds the teeth. It also adds 1.25 on
    // either side of the outline: the teeth reach 24.25 from the centre and the hole shrinks from
    // 7.5 to 6.25.
    cairo_stroke_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Arrow(cairo_t* cr, Rgb ink, bool right) {
    // Mirrors the horizontal offsets about the centre: the tip is at kC - 16 for the left arrow
    // and at kC + 16 for the right one.
    const double s = right ? -1 : 1;
    cairo_move_to(cr, kC + s * 4, kC - 18);
    cairo_line_to(cr, kC - s * 16, kC);
    cairo_line_to(cr, kC + s * 4, kC + 18);
    cairo_move_to(cr, kC - s * 15, kC);
    cairo_line_to(cr, kC + s * 20, kC);
    Pen(cr, ink, 8.5);
}

// The undo arrow: back along the top, round the right-hand bend, and along
// the bottom, with its head pointing left.
void UndoArrow(cairo_t* cr, Rgb ink) {
    // The radius is half the distance between the two runs, here (67 - 35) / 2 = 16, so the half
    // circle leaves the top line and meets the bottom line without a step.
    constexpr double top = kC - 13, bottom = kC + 19, r = (bottom - top) / 2;
    // The line starts at x = 36, inside the head that spans 24 to 39, so its round cap is hidden
    // under the head.
    cairo_move_to(cr, kC - 12, top);
    cairo_line_to(cr, kC + 6, top);
    cairo_arc(cr, kC + 6, top + r, r, -kPi / 2, kPi / 2);
    cairo_line_to(cr, kC - 14, bottom);
    Pen(cr, ink, 8);
    cairo_move_to(cr, kC - 24, top);
    cairo_line_to(cr, kC - 9, top - 12);
    cairo_line_to(cr, kC - 9, top + 12);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// The retry arrow: most of a circle running clockwise, its head at the end.
void RetryArrow(cairo_t* cr, Rgb ink) {
    // The arc covers 1.6 of the 2 half turns, from about -61 to 227 degrees, which leaves a gap of
    // 72 degrees at the top.
    constexpr double r = 18, start = -kPi / 2 + 0.5, end = start + kPi * 1.6;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kC, kC + 1, r, start, end);
    Pen(cr, ink, 8);
    // The head sits where the arc starts and points along it, clockwise.
    const double hx = kC + r * std::cos(start), hy = kC + 1 + r * std::sin(start);
    // Cairo's saved state does not include the path, so the triangle built in the turned axes is
    // still there to be stroked and filled after they are restored.
    Saved(cr, [&] {
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, start + kPi);
        cairo_move_to(cr, -11, 0);
        cairo_line_to(cr, 11, 0);
        cairo_line_to(cr, 0, 13);
        cairo_close_path(cr);
    });
    SetColor(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Bulb(cairo_t* cr, Rgb ink) {
    cairo_new_sub_path(cr);
    // The arc runs over the top from about 140 to 400 degrees and stops at the lower right. The
    // neck must therefore go on with its right-hand corner; taking the left one first would cross
    // the outline.
    cairo_arc(cr, kC, kC - 6, 15, kPi * 0.78, kPi * 2.22);
    cairo_line_to(cr, kC + 7, kC + 13);
    cairo_line_to(cr, kC - 7, kC + 13);
    cairo_close_path(cr);
    Fill(cr, ink);
    cairo_move_to(cr, kC - 7, kC + 18.5);
    cairo_line_to(cr, kC + 7, kC + 18.5);
    cairo_move_to(cr, kC - 4, kC + 24);
    cairo_line_to(cr, kC + 4, kC + 24);
    Pen(cr, ink, 4);
}

void NewDeal(cairo_t* cr, Rgb ink, Rgb ground) {
    Saved(cr, [&] {
        cairo_translate(cr, kC - 5, kC + 2);
        cairo_rotate(cr, -0.28);
        RoundedRect(cr, -12, -17, 24, 34, 4);
        Pen(cr, ink, 3.5);
    });
    // The solid card has to come after the outlined one, because it hides the part of the outline
    // that lies behind it.
    Saved(cr, [&] {
        cairo_translate(cr, kC + 5, kC - 1);
        cairo_rotate(cr, 0.12);
        RoundedRect(cr, -13, -18, 26, 36, 4);
        Fill(cr, ink);
        cairo_move_to(cr, 0, -8);
        cairo_line_to(cr, 0, 8);
        cairo_move_to(cr, -8, 0);
        cairo_line_to(cr, 8, 0);
        Pen(cr, ground, 4.5);
    });
}

void House(cairo_t* cr, Rgb ink, Rgb ground) {
    cairo_move_to(cr, kC - 22, kC - 1);
    cairo_line_to(cr, kC, kC - 21);
    cairo_line_to(cr, kC + 22, kC - 1);
    Pen(cr, ink, 6);
    // The walls' top edge follows the roof line closely enough to tuck under its stroke. At the
    // ridge the stroke's lower edge is about 17 above the centre, just where the walls begin, so a
    // thinner roof or lower walls would open a gap.
    cairo_move_to(cr, kC - 15, kC - 4);
    cairo_line_to(cr, kC, kC - 17);
    cairo_line_to(cr, kC + 15, kC - 4);
    cairo_line_to(cr, kC + 15, kC + 20);
    cairo_line_to(cr, kC - 15, kC + 20);
    cairo_close_path(cr);
    Fill(cr, ink);
    RoundedRect(cr, kC - 5, kC + 5, 10, 15, 2);
    Fill(cr, ground);
}

void FoldedMap(cairo_t* cr, Rgb ink, Rgb ground) {
    const double xs[4] = {kC - 22, kC - 7, kC + 7, kC + 22};
    const double top[4] = {kC - 15, kC - 20, kC - 15, kC - 20};
    cairo_move_to(cr, xs[0], top[0]);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, xs[i], top[i]);
    // The bottom edge is the top edge moved down by 36 and walked backwards, so that the outline
    // closes without crossing itself.
    for (int i = 3; i >= 0; --i) cairo_line_to(cr, xs[i], top[i] + 36);
    cairo_close_path(cr);
    Fill(cr, ink);
    // Only the two inner folds get a crease. Each stops 3 units short of the edges, and its round
    // caps take back one of those.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, xs[i], top[i] + 3);
        cairo_line_to(cr, xs[i], top[i] + 33);
    }
    Pen(cr, ground, 2);
    // A dotted route and a pin.
    Circle(cr, kC + 12, kC - 6, 4);
    Fill(cr, ground);
    // The dots step 8 right and 3 up, at (34, 56), (42, 53) and (50, 50), heading for the pin at
    // (60, 42).
    for (int i = 0; i < 3; ++i) Circle(cr, kC - 14 + i * 8, kC + 8 - i * 3, 1.7);
    Fill(cr, ground);
}

void Cross(cairo_t* cr, Rgb ink) {
    cairo_move_to(cr, kC - 15, kC - 15);
    cairo_line_to(cr, kC + 15, kC + 15);
    cairo_move_to(cr, kC + 15, kC - 15);
    cairo_line_to(cr, kC - 15, kC + 15);
    Pen(cr, ink, 9);
}

void PlayTriangle(cairo_t* cr, Rgb ink) {
    // The corners reach 11 to the left but 19 to the right, which puts the triangle's centroid at
    // kC - 1, close to the middle of the box.
    cairo_move_to(cr, kC - 11, kC - 19);
    cairo_line_to(cr, kC + 19, kC);
    cairo_line_to(cr, kC - 11, kC + 19);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void SmallCup(cairo_t* cr, Rgb ink) {
    cairo_move_to(cr, kC - 15, kC - 20);
    cairo_line_to(cr, kC + 15, kC - 20);
    cairo_curve_to(cr, kC + 15, kC - 2, kC + 8, kC + 4, kC + 3, kC + 6);
    cairo_line_to(cr, kC + 3, kC + 13);
    cairo_line_to(cr, kC + 11, kC + 19);
    cairo_line_to(cr, kC - 11, kC + 19);
    cairo_line_to(cr, kC - 3, kC + 13);
    cairo_line_to(cr, kC - 3, kC + 6);
    cairo_curve_to(cr, kC - 8, kC + 4, kC - 15, kC - 2, kC - 15, kC - 20);
    cairo_close_path(cr);
    Fill(cr, ink);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kC - 15, kC - 11, 7, kPi / 2, 3 * kPi / 2);
    // Without a new sub-path cairo would join the end of the left handle to the start of the right
    // one with a line across the cup.
    cairo_new_sub_path(cr);
    // Running the angles downwards from the same start makes this handle bulge to the right, as
    // the mirror image of the left one.
    cairo_arc_negative(cr, kC + 15, kC - 11, 7, kPi / 2, -kPi / 2);
    Pen(cr, ink, 4);
}

void Grid(cairo_t* cr, Rgb ink) {
    // Tiles of 17 at a pitch of 21 leave gaps of 4 and span 38 in all, from kC - 19 to kC + 19.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) RoundedRect(cr, kC - 19 + i * 21, kC - 19 + j * 21, 17, 17, 4);
    Fill(cr, ink);
}

// Three rising bars on a base line.
void BarChart(cairo_t* cr, Rgb ink) {
    constexpr double kBar = 10;
    constexpr double kGap = 5;
    constexpr double heights[] = {16, 26, 36};
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the middle bar: the left edges fall at kC - 20, kC - 5 and kC + 10,
        // and the last bar ends at kC + 20.
        const double x = kC - 1.5 * kBar - kGap + i * (kBar + kGap);
        RoundedRect(cr, x, kC + 17 - heights[i], kBar, heights[i], 2.5);
    }
    Fill(cr, ink);
    // The bars end at kC + 17 and this line, 4 thick, begins at kC + 19, so a gap of 2 keeps them
    // apart.
    cairo_move_to(cr, kC - 23, kC + 21);
    cairo_line_to(cr, kC + 23, kC + 21);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Pen(cr, ink, 4);
}

// A question mark: a hook over its stem, and the dot.
void QuestionMark(cairo_t* cr, Rgb ink) {
    cairo_new_sub_path(cr);
    // The hook starts at the left, passes over the top and ends 81 degrees past the right-hand
    // side, almost at the bottom, from where the line drops to the stem's foot.
    cairo_arc(cr, kC, kC - 9, 12, kPi, kPi * 2.45);
    cairo_line_to(cr, kC, kC + 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Pen(cr, ink, 7);
    cairo_arc(cr, kC, kC + 21, 4.5, 0, 2 * kPi);
    Fill(cr, ink);
}

void Speaker(cairo_t* cr, Rgb ink, bool on) {
    cairo_move_to(cr, kC - 22, kC - 8);
    cairo_line_to(cr, kC - 12, kC - 8);
    cairo_line_to(cr, kC + 1, kC - 19);
    cairo_line_to(cr, kC + 1, kC + 19);
    cairo_line_to(cr, kC - 12, kC + 8);
    cairo_line_to(cr, kC - 22, kC + 8);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Both states share the loudspeaker; sound on adds two arcs of about 46 degrees to either side
    // of the axis, and sound off falls through to a small cross in the same place.
    if (on) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, kC + 2, kC, 10, -0.8, 0.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, kC + 2, kC, 19, -0.8, 0.8);
        Pen(cr, ink, 4.5);
        return;
    }
    cairo_move_to(cr, kC + 9, kC - 9);
    cairo_line_to(cr, kC + 23, kC + 9);
    cairo_move_to(cr, kC + 23, kC - 9);
    cairo_line_to(cr, kC + 9, kC + 9);
    Pen(cr, ink, 5);
}

}  // namespace

// Saved keeps the pen's colour, width, caps and joins from leaking to the caller. Where `ground`
// is used, details are painted over the ink instead of being cut out, so it has to match the
// colour behind the glyph to look like a hole. The path is not part of cairo's saved state, so
// callers should arrive with an empty one.
void DrawGlyph(cairo_t* cr, Glyph glyph, Rgb ink, Rgb ground) {
    Saved(cr, [&] {
        switch (glyph) {
            case Glyph::Settings:
                Gear(cr, ink);
                break;
            case Glyph::Back:
                Arrow(cr, ink, false);
                break;
            case Glyph::Next:
                Arrow(cr, ink, true);
                break;
            case Glyph::Undo:
                UndoArrow(cr, ink);
                break;
            case Glyph::Retry:
                RetryArrow(cr, ink);
                break;
            case Glyph::Hint:
                Bulb(cr, ink);
                break;
            case Glyph::NewDeal:
                NewDeal(cr, ink, ground);
                break;
            case Glyph::Home:
                House(cr, ink, ground);
                break;
            case Glyph::Map:
                FoldedMap(cr, ink, ground);
                break;
            case Glyph::Close:
                Cross(cr, ink);
                break;
            case Glyph::Play:
                PlayTriangle(cr, ink);
                break;
            case Glyph::Trophy:
                SmallCup(cr, ink);
                break;
            case Glyph::More:
                Grid(cr, ink);
                break;
            case Glyph::SoundOn:
                Speaker(cr, ink, true);
                break;
            case Glyph::SoundOff:
                Speaker(cr, ink, false);
                break;
            case Glyph::Statistics:
                BarChart(cr, ink);
                break;
            case Glyph::Question:
                QuestionMark(cr, ink);
                break;
        }
    });
}

}  // namespace tp::art
