// The shared card outline, shadow and border.
#include "card_shape.h"

#include "paint.h"

namespace tp::art {

void CardPath(cairo_t* cr) {
    RoundedRect(cr, 0, 0, kBodyW, kBodyH, kCornerRadius);
}

void DrawCardBlank(cairo_t* cr, Rgb face, Rgb border) {
    // Two offset layers give a shadow that fades over about two pixels.
    for (double offset : {1.0, 0.5}) {
        RoundedRect(cr, offset, offset, kBodyW, kBodyH, kCornerRadius);
        SetColor(cr, Rgb{0, 0, 0}, 0.16);
        cairo_fill(cr);
    }
    CardPath(cr);
    SetColor(cr, face);
    cairo_fill(cr);
    RoundedRect(cr, 0.25, 0.25, kBodyW - 0.5, kBodyH - 0.5, kCornerRadius - 0.25);
    SetColor(cr, border);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

void ClipToCard(cairo_t* cr) {
    CardPath(cr);
    cairo_clip(cr);
}

}  // namespace tp::art
