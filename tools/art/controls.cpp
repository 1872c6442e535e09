// Buttons, icon buttons, check boxes and arrows.
#include "controls.h"

#include "paint.h"

namespace tp::art {
namespace {

// Paints the buttons in flat layers, back to front: a dark base, then the face, which slides down
// over it when pressed, then a highlight or glyph. Each picture starts at the origin of its own
// fixed box, so the caller translates to place it. Outside Saved, the colours and line settings
// chosen here stay on the context.
constexpr double kLip = 6;

}  // namespace

void DrawButton(cairo_t* cr, Rgb color, bool pressed) {
    constexpr double w = kButtonW, h = kButtonH, r = 24;
    const Rgb face = pressed ? Shade(color, -0.14) : color;
    const Rgb lip = Shade(color, -0.32);
    // At rest the face covers 0 to 82 of the 88 units and shows 6 of lip; pressed, it covers 4 to
    // 86 and still shows 2.
    const double drop = pressed ? kLip - 2 : 0;
    RoundedRect(cr, 0, 2, w, h - 2, r);
    SetColor(cr, lip);
    cairo_fill(cr);
    RoundedRect(cr, 0, drop, w, h - kLip, r);
    SetColor(cr, face);
    cairo_fill(cr);
    // A faint highlight along the top of the face.
    RoundedRect(cr, 3, drop + 3, w - 6, (h - kLip) * 0.45, r - 3);
    SetColor(cr, Rgb{1, 1, 1}, pressed ? 0.06 : 0.12);
    cairo_fill(cr);
}

void DrawIconButton(cairo_t* cr, Glyph glyph, Rgb color, bool pressed) {
    constexpr double c = kIconSize / 2;
    const Rgb face = pressed ? Shade(color, -0.14) : color;
    const double drop = pressed ? 2.5 : 0;
    Circle(cr, c, c + 1.5, 45.5);
    SetColor(cr, Shade(color, -0.32));
    cairo_fill(cr);
    Circle(cr, c, c - 1.5 + drop, 45);
    SetColor(cr, face);
    cairo_fill(cr);
    Saved(cr, [&] {
        // The glyph takes the same shift as the face so that it stays centred on it, and its
        // cut-outs take the pressed shade.
        cairo_translate(cr, 0, -1.5 + drop);
        DrawGlyph(cr, glyph, Rgb{1, 1, 1}, face);
    });
}

void DrawCheckBox(cairo_t* cr, bool checked) {
    constexpr double s = kCheckSize, r = 12;
    if (!checked) {
        RoundedRect(cr, 3, 3, s - 6, s - 6, r);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x90A4AE));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        return;
    }
    RoundedRect(cr, 1, 1, s - 2, s - 2, r);
    SetColor(cr, Hex(0x43A047));
    cairo_fill(cr);
    cairo_move_to(cr, 14, 29);
    cairo_line_to(cr, 24, 39);
    cairo_line_to(cr, 42, 18);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void DrawArrow(cairo_t* cr, bool right) {
    Saved(cr, [&] {
        if (right) {
            // Mirrors x to 72 - x, so the tip at 22 moves to 50 and one path serves both
            // directions.
            cairo_translate(cr, kArrowSize, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 46, 12);
        cairo_line_to(cr, 22, 36);
        cairo_line_to(cr, 46, 60);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, Rgb{0, 0, 0}, 0.35);
        cairo_set_line_width(cr, 17);
        cairo_stroke_preserve(cr);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    });
}

}  // namespace tp::art
