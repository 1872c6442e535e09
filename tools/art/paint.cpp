// Drawing helpers over cairo: shapes, gradients and text.
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace tp::art {

// Wraps cairo in helpers that either add a shape to the current path or paint with it. The shape
// helpers leave the path for the caller to fill or stroke, while the gradient fills, the shadow
// and DrawText use it up. Lettering goes through UseFace, then SizeForCapHeight, then measuring,
// because each step depends on the font state set before it. The source colour or gradient stays
// on the context after a fill.
void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side: 24 asked for on a shape 30 high becomes 15,
    // which gives fully round ends instead of crossing arcs.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Ten points lie 36 degrees apart, the even ones on the outer radius, starting at -90
        // degrees, which is straight up because y points down.
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -kPi / 2 + i * kPi / 5;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(gradient, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha) {
    constexpr int kRings = 6;
    for (int i = kRings; i >= 1; --i) {
        // All six shapes overlap in the middle and only the widest reaches the rim, so the
        // darkness fades outwards. For an alpha of 0.3 each adds 0.05, and the middle reaches 1 -
        // 0.95^6, about 0.26.
        const double grow = spread * i / kRings;
        RoundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
        SetColor(cr, Rgb{0, 0, 0}, alpha / kRings);
        cairo_fill(cr);
    }
}

namespace {

// Font options fixed here rather than taken from the machine, so that the
// pictures come out the same everywhere.
void UseFace(cairo_t* cr, const Fonts& fonts, Face face) {
    cairo_set_font_face(cr, fonts.Get(face));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Font size that gives a capital "H" the wanted height.
double SizeForCapHeight(cairo_t* cr, double capHeight) {
    // Measures at a trial size and scales in proportion: if H is 73 high at 100, a cap height of
    // 20 needs a size of about 27.4. The trial size stays set, so the caller must set the result.
    constexpr double kProbe = 100;
    cairo_set_font_size(cr, kProbe);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    return capHeight * kProbe / h.height;
}

}  // namespace

double TextWidth(cairo_t* cr, const Fonts& fonts, const std::string& text, const TextStyle& style) {
    double width = 0;
    Saved(cr, [&] {
        UseFace(cr, fonts, style.face);
        cairo_set_font_size(cr, SizeForCapHeight(cr, style.capHeight));
        cairo_text_extents_t ink;
        cairo_text_extents(cr, text.c_str(), &ink);
        width = ink.width;
    });
    return width;
}

void DrawText(cairo_t* cr, const Fonts& fonts, const std::string& text, double x, double y,
              const TextStyle& style, double ax, double ay) {
    cairo_new_path(cr);
    Saved(cr, [&] {
        UseFace(cr, fonts, style.face);
        cairo_set_font_size(cr, SizeForCapHeight(cr, style.capHeight));
        cairo_text_extents_t ink;
        cairo_text_extents(cr, text.c_str(), &ink);
        // Ink 300 wide under a limit of 240 gives a squeeze of 0.8; narrower text is never
        // stretched.
        const double squeeze =
            style.maxWidth > 0 && ink.width > style.maxWidth ? style.maxWidth / ink.width : 1;
        // The path is kept in device space, so it survives the restore of the
        // squeezing transform and is filled and stroked without distortion.
        cairo_translate(cr, x - ax * ink.width * squeeze, y + (1 - ay) * style.capHeight);
        cairo_scale(cr, squeeze, 1);
        cairo_move_to(cr, -ink.x_bearing, 0);
        cairo_text_path(cr, text.c_str());
    });
    if (style.outline > 0) {
        SetColor(cr, style.outlineColor, style.outlineAlpha);
        // Half of the stroke falls inside the letters and is covered by the fill, so the width is
        // doubled to show the full rim outside.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, style.fill, style.alpha);
    cairo_fill(cr);
}

}  // namespace tp::art
