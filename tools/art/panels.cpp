// Panels and the reward pictures.
#include "panels.h"

#include <cmath>
#include <functional>

#include "backgrounds.h"
#include "card_backs.h"
#include "card_faces.h"
#include "card_shape.h"
#include "paint.h"

namespace tp::art {
namespace {

// Each picture is built from translucent or gradient-filled rounded rectangles painted back to
// front, starting at the origin of the context it is given and sized by its arguments. Later
// strokes and fills lie over earlier ones, so the order of calls is part of the look. DrawReward
// stands on the others: it paints a DrawPanel without a header, lays the Sunburst over it inside
// the same outline, and letters the text last so that the rays stay behind it.
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk = Hex(0x263238);

}  // namespace

void DrawPanel(cairo_t* cr, double w, double h, double headerHeight) {
    constexpr double r = 32;
    // The shadow has the body's size but sits 4 units lower, so just a strip along the bottom edge
    // shows. The body stops at h - 4 to leave room for it inside the w x h box.
    RoundedRect(cr, 0, 4, w, h - 4, r);
    SetColor(cr, Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr);
    RoundedRect(cr, 0, 0, w, h - 4, r);
    FillVertical(cr, Hex(0xFBFCFD), Hex(0xE9EEF1), 0, h);
    if (headerHeight > 0) {
        Saved(cr, [&] {
            // The band is a plain rectangle, so without this clip its square top corners would
            // stick out past the rounded body. Saved lifts the clip again before the rim is
            // stroked.
            RoundedRect(cr, 0, 0, w, h - 4, r);
            cairo_clip(cr);
            cairo_rectangle(cr, 0, 0, w, headerHeight);
            FillVertical(cr, Hex(0xDDE6EC), Hex(0xD3DEE5), 0, headerHeight);
            cairo_rectangle(cr, 0, headerHeight - 2, w, 2);
            SetColor(cr, Hex(0xB8C7D0));
            cairo_fill(cr);
        });
    }
    // A 3-unit line reaches 1.5 to each side of its path, so the inset of 1.5 puts the rim's outer
    // edge exactly on the body's edge: at the bottom, 1.5 + (h - 7) + 1.5 = h - 4.
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 7, r - 1.5);
    SetColor(cr, kWhite, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void DrawDarkPanel(cairo_t* cr, double w, double h) {
    // Inset by half the 2-unit line, so the rim ends at the box's edge. The path is kept after the
    // fill for the stroke to reuse.
    RoundedRect(cr, 1, 1, w - 2, h - 2, 24);
    SetColor(cr, Hex(0x11181C), 0.62);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.22);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawToast(cairo_t* cr, double w, double h) {
    // The radius is half the inset height, which makes the ends full half circles: at h = 72 the
    // shape is 70 tall with a radius of 35.
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    SetColor(cr, Hex(0x11181C), 0.82);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFC107), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawLoadingFrame(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    SetColor(cr, Hex(0x11181C), 0.6);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawLoadingFill(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 0, 0, w, h, h / 2);
    FillVertical(cr, Hex(0x9CCC65), Hex(0x43A047), 0, h);
    // The gloss along the top scales with the height: at 552 x 28 it starts at x = 7 and is 538
    // wide, 9.8 tall and nearly round at the ends.
    RoundedRect(cr, h / 4, 2, w - h / 2, h * 0.35, h * 0.17);
    SetColor(cr, kWhite, 0.3);
    cairo_fill(cr);
}

void DrawGiftPanel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 14);
    SetColor(cr, kWhite, 0.85);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFC107));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void DrawTrophyTile(cairo_t* cr, double w, double h, bool selected) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 18);
    FillVertical(cr, Hex(0x37474F), Hex(0x263238), 0, h, 0.85);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 18);
    SetColor(cr, selected ? Hex(0xFFC107) : kWhite, selected ? 1 : 0.25);
    cairo_set_line_width(cr, selected ? 5 : 2);
    cairo_stroke(cr);
}

namespace {

// Rays of light behind the reward's picture.
void Sunburst(cairo_t* cr, double cx, double cy, double r) {
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        // Rays are half a step wide with equal gaps: a step is 22.5 degrees, so ray 0 spans -5.625
        // to +5.625.
        const double a0 = (i - 0.25) * 2 * kPi / kRays, a1 = (i + 0.25) * 2 * kPi / kRays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.93, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.93, 0.6, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to its source, so ours can be dropped here.
    cairo_pattern_destroy(fade);
}

}  // namespace

void DrawReward(cairo_t* cr, const Fonts& fonts, Reward reward) {
    constexpr double w = kRewardW, h = kRewardH, cx = w / 2, cy = 300;
    DrawPanel(cr, w, h, 0);
    Saved(cr, [&] {
        // The rays reach 300 units from cx = 280 and would cross the side edges. This outline must
        // match the body in DrawPanel, radius and height included.
        RoundedRect(cr, 0, 0, w, h - 4, 32);
        cairo_clip(cr);
        Sunburst(cr, cx, cy, 300);
    });

    TextStyle title;
    title.capHeight = 38;
    title.fill = Hex(0xFFC107);
    title.outline = 4;
    title.outlineColor = Hex(0x5D4037);
    title.outlineAlpha = 1;
    title.maxWidth = w - 60;
    TextStyle sub;
    sub.capHeight = 22;
    sub.fill = kInk;
    sub.maxWidth = w - 60;

    // The items won are drawn over the panel by the reward screen itself, in
    // the sunburst: the pictures the pickers show them with.
    switch (reward) {
        case Reward::PageComplete:
            DrawText(cr, fonts, "PAGE COMPLETE!", cx, 72, title);
            DrawText(cr, fonts, "New card face, card back", cx, 540, sub);
            DrawText(cr, fonts, "and background unlocked", cx, 576, sub);
            break;
        case Reward::Background:
            DrawText(cr, fonts, "NEW BACKGROUND!", cx, 72, title);
            DrawText(cr, fonts, "A new table is ready", cx, 560, sub);
            break;
        case Reward::CardBack:
            DrawText(cr, fonts, "NEW CARD BACK!", cx, 72, title);
            DrawText(cr, fonts, "Choose it in the settings", cx, 560, sub);
            break;
    }
}

}  // namespace tp::art
