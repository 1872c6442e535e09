// Drawing the small pictures.
#include "pictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "card_shape.h"
#include "paint.h"

namespace tp::art {
namespace {

// Draws small pictures with cairo, each in a box with its top left corner at the origin and its
// size set by an argument or a constant. Shapes are laid from back to front: a path is built, a
// _preserve call keeps it for a second coat, and the last fill or stroke uses it up. Hand over a
// context with an empty path, because functions such as DrawTick add to the path they find.
// Colours and line settings can stay on the context after a call. The padlock tiles reuse DrawLock
// under a scale, and words and figures go through DrawText.
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kGold = Hex(0xFFC107);
constexpr Rgb kGreen = Hex(0x43A047);

// The width, joins and caps stay in force on the context, so a later stroke that sets only its
// width, as in DrawGift, takes the joins and caps it finds.
void Rounded(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace

// The rim of a won star is stroked first and then half covered by the gold fill, while the outline
// of the other star goes on last and keeps its full width. At size 100 the stroke is 7 wide, so
// the gold star shows a rim of 3.5.
void DrawStar(cairo_t* cr, double size, bool won) {
    const double c = size / 2;
    const double outer = size * 0.45, inner = size * 0.2;
    const double cy = c + size * 0.035;  // the star's weight sits a little low
    StarPath(cr, c, cy, outer, inner);
    Rounded(cr, size * 0.07);
    if (won) {
        SetColor(cr, Hex(0xE09A00));
        cairo_stroke_preserve(cr);
        SetColor(cr, kGold);
        cairo_fill(cr);
        // The upper half a little lighter, as if lit from above.
        StarPath(cr, c, cy, outer * 0.62, inner * 0.62);
        SetColor(cr, Hex(0xFFE082), 0.55);
        cairo_fill(cr);
        return;
    }
    SetColor(cr, Rgb{0, 0, 0}, 0.18);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9E9E9E));
    cairo_stroke(cr);
}

// The table is built once, on the first call, so the reference stays valid until the program
// exits. An index outside 0 to 2 makes at() throw std::out_of_range; a negative one becomes a huge
// std::size_t and throws as well.
const DigitSet& DigitSetStyle(int set) {
    static const std::array<DigitSet, kDigitSetCount> kSets{{
        // 0: large white figures with a dark rim, for times and level numbers on the table.
        {40, 56, 44, kWhite, 3.2, Hex(0x263238)},
        // 1: gold figures with a brown rim, for the best-times rows.
        {30, 42, 32, kGold, 2.6, Hex(0x5D4037)},
        // 2: small dark figures, for calendar cells and level buttons.
        {26, 36, 28, Hex(0x263238), 0, kWhite},
    }};
    return kSets.at(static_cast<std::size_t>(set));
}

// The result is a whole number of units: digit widths of 40, 30 and 26 give 18, 14 and 12.
double ColonWidth(const DigitSet& set) {
    return std::round(set.w * 0.45);
}

// The text is placed at the middle of a box as wide as a digit, or as ColonWidth says for ":", so
// the canvas for a colon must be sized with that same function.
void DrawDigit(cairo_t* cr, const Fonts& fonts, const DigitSet& set, const std::string& glyph) {
    TextStyle style;
    style.face = Face::SansBold;
    style.capHeight = set.capHeight;
    style.fill = set.fill;
    style.outline = set.outline;
    style.outlineColor = set.outlineColor;
    style.outlineAlpha = 1;
    const double w = glyph == ":" ? ColonWidth(set) : set.w;
    DrawText(cr, fonts, glyph, w / 2, set.h / 2, style);
}

// The parts overlap, so they are painted into a group and `alpha` is applied once to the finished
// cup. Fading each part by itself would let the handles show through the bowl. Colours pass
// through `ink`; a new part that skipped it would ignore the tint.
void DrawCup(cairo_t* cr, Rgb tint, double alpha) {
    const auto ink = [&](Rgb c) { return Multiply(c, tint); };
    constexpr double cx = kCupW / 2;
    Saved(cr, [&] {
        cairo_push_group(cr);
        // Handles behind the bowl.
        for (double side : {-1.0, 1.0}) {
            // Starts the arc on its own, since cairo_arc would otherwise join it to a current
            // point with a straight line.
            cairo_new_sub_path(cr);
            // With y pointing down, angles grow clockwise: the left handle goes from its foot
            // through pi, the right one from its top through 0, so both bulge away from the bowl.
            cairo_arc(cr, cx + side * 30, 34, 12, side < 0 ? kPi / 2 : -kPi / 2,
                      side < 0 ? 3 * kPi / 2 : kPi / 2);
            Rounded(cr, 7);
            SetColor(cr, ink(Hex(0x8C8C8C)));
            cairo_stroke_preserve(cr);
            // The 4 wide light stroke runs along the middle of the 7 wide dark one and leaves a
            // dark edge of 1.5 on either side.
            Rounded(cr, 4);
            SetColor(cr, ink(Hex(0xE6E6E6)));
            cairo_stroke(cr);
        }
        // The bowl.
        cairo_move_to(cr, cx - 32, 14);
        cairo_line_to(cr, cx + 32, 14);
        cairo_curve_to(cr, cx + 32, 48, cx + 18, 62, cx + 6, 66);
        cairo_line_to(cr, cx - 6, 66);
        cairo_curve_to(cr, cx - 18, 62, cx - 32, 48, cx - 32, 14);
        cairo_close_path(cr);
        // The stops are spread over the bowl's width, from x = 16 to x = 80, so the white one at
        // 0.3 falls near x = 35, left of the middle.
        cairo_pattern_t* metal = cairo_pattern_create_linear(cx - 32, 0, cx + 32, 0);
        for (auto [at, shade] : std::array<std::pair<double, std::uint32_t>, 4>{
                 {{0, 0xD6D6D6}, {0.3, 0xFFFFFF}, {0.65, 0xE4E4E4}, {1, 0xA8A8A8}}}) {
            const Rgb c = ink(Hex(shade));
            cairo_pattern_add_color_stop_rgb(metal, at, c.r, c.g, c.b);
        }
        cairo_set_source(cr, metal);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so this gives up only the one from
        // the create call.
        cairo_pattern_destroy(metal);
        Rounded(cr, 2);
        SetColor(cr, ink(Hex(0x7A7A7A)));
        cairo_stroke(cr);
        // The rim, the stem and the plinth.
        RoundedRect(cr, cx - 34, 10, 68, 7, 3.5);
        SetColor(cr, ink(Hex(0xF2F2F2)));
        cairo_fill_preserve(cr);
        Rounded(cr, 1.5);
        SetColor(cr, ink(Hex(0x7A7A7A)));
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 6, 65, 12, 16);
        SetColor(cr, ink(Hex(0xBDBDBD)));
        cairo_fill(cr);
        RoundedRect(cr, cx - 20, 80, 40, 8, 3);
        SetColor(cr, ink(Hex(0xD9D9D9)));
        cairo_fill(cr);
        RoundedRect(cr, cx - 28, 88, 56, 16, 4);
        SetColor(cr, ink(Hex(0xC4C4C4)));
        cairo_fill_preserve(cr);
        Rounded(cr, 1.5);
        SetColor(cr, ink(Hex(0x7A7A7A)));
        cairo_stroke(cr);
        // A star on the bowl.
        StarPath(cr, cx, 36, 12, 5.2);
        SetColor(cr, ink(Hex(0xFFFFFF)));
        cairo_fill_preserve(cr);
        Rounded(cr, 1.2);
        SetColor(cr, ink(Hex(0x9A9A9A)));
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    });
}

void DrawLock(cairo_t* cr) {
    constexpr double cx = kLockW / 2;
    cairo_new_sub_path(cr);
    // The shackle is two sub-paths: the half circle from (16, 30) over to (48, 30) with the right
    // leg, then the left leg alone. Round caps hide the seam at (16, 30).
    cairo_arc(cr, cx, 30, 16, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 16, 40);
    cairo_move_to(cr, cx - 16, 40);
    cairo_line_to(cr, cx - 16, 30);
    Rounded(cr, 9);
    SetColor(cr, Hex(0x616161));
    cairo_stroke_preserve(cr);
    Rounded(cr, 5);
    SetColor(cr, Hex(0xBDBDBD));
    cairo_stroke(cr);
    // Painted after the shackle so that the body, which begins at y = 36, hides the ends of the
    // legs at y = 40.
    RoundedRect(cr, 6, 36, kLockW - 12, 40, 8);
    SetColor(cr, Hex(0xB07A00));
    cairo_fill_preserve(cr);
    // Clipping to the body keeps the lighter face inside its rounded corners. The face is 37 tall
    // against the body's 40, which leaves a dark strip 3 high along the bottom.
    cairo_clip(cr);
    RoundedRect(cr, 6, 36, kLockW - 12, 37, 8);
    SetColor(cr, Hex(0xFFB300));
    cairo_fill(cr);
    cairo_reset_clip(cr);
    // The circle and the slot below it share one path. Both run clockwise, so their overlap stays
    // filled under the non-zero rule.
    Circle(cr, cx, 52, 5.5);
    cairo_move_to(cr, cx - 3, 54);
    cairo_line_to(cr, cx + 3, 54);
    cairo_line_to(cr, cx + 4, 66);
    cairo_line_to(cr, cx - 4, 66);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x4E342E));
    cairo_fill(cr);
}

void DrawLockedTile(cairo_t* cr) {
    constexpr double w = kThumbW, h = kThumbH;
    RoundedRect(cr, 1, 1, w - 2, h - 2, 8);
    SetColor(cr, Hex(0x1C2429), 0.78);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Saved(cr, [&] {
        // Translating before scaling keeps the offset in tile units: at 1.1 the padlock measures
        // 70.4 x 88, so it starts at (24.8, 40).
        cairo_translate(cr, (w - kLockW * 1.1) / 2, (h - kLockH * 1.1) / 2);
        cairo_scale(cr, 1.1, 1.1);
        DrawLock(cr);
    });
}

void DrawGift(cairo_t* cr) {
    constexpr double s = kGiftSize, cx = s / 2;
    constexpr Rgb box = Hex(0xE53935), lid = Hex(0xC62828), ribbon = Hex(0xFFCA28);
    // The bow: two loops and the knot.
    for (double side : {-1.0, 1.0}) {
        // Only the path is built under the uneven scale. It outlives the restored state, so the
        // stroke below has an even width of 2 instead of a stretched one. The opposite rotations
        // make the outer ends of both loops droop.
        Saved(cr, [&] {
            cairo_translate(cr, cx + side * 12, 18);
            cairo_rotate(cr, side * 0.5);
            cairo_scale(cr, 1.35, 0.8);
            Circle(cr, 0, 0, 9);
        });
        SetColor(cr, ribbon);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xC79100));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    RoundedRect(cr, 10, 40, s - 20, s - 44, 6);
    SetColor(cr, box);
    cairo_fill(cr);
    // The lid ends at y = 42, 2 below the top of the box, so no gap can show between them.
    RoundedRect(cr, 5, 26, s - 10, 16, 5);
    SetColor(cr, lid);
    cairo_fill(cr);
    // Runs from the top of the lid at y = 26 to the foot of the box at y = 84, and so has to be
    // painted after both.
    cairo_rectangle(cr, cx - 7, 26, 14, s - 30);
    SetColor(cr, ribbon);
    cairo_fill(cr);
    cairo_rectangle(cr, 10, 56, s - 20, 9);
    SetColor(cr, ribbon);
    cairo_fill(cr);
    // The knot comes last to cover the inner ends of the loops and the top of the ribbon.
    Circle(cr, cx, 22, 7);
    SetColor(cr, Hex(0xFFB300));
    cairo_fill(cr);
}

void DrawTick(cairo_t* cr) {
    cairo_move_to(cr, 12, 30);
    cairo_line_to(cr, 23, 41);
    cairo_line_to(cr, 45, 15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 14);
    SetColor(cr, kWhite);
    // The same path is stroked twice, 14 wide and then 8 wide, which leaves a white rim of 3
    // around the green.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    SetColor(cr, kGreen);
    cairo_stroke(cr);
}

// The states leave at different depths: Mask after a bare white fill, Plain after the border, and
// the other two after their ring. A cell has one state, so a Selected cell carries no dot.
void DrawDayCell(cairo_t* cr, DayCell cell) {
    constexpr double s = kDayCellSize, r = 16, inset = 3;
    RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    if (cell == DayCell::Mask) {
        SetColor(cr, kWhite);
        cairo_fill(cr);
        return;
    }
    SetColor(cr, Hex(0xFAFBFC));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xCFD8DC));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (cell == DayCell::Plain) return;
    const Rgb ring = cell == DayCell::Selected ? Hex(0x1E88E5) : Hex(0xFB8C00);
    // The ring's path lies 5.5 inside the box, so the 6 wide stroke covers 2.5 to 8.5 from the
    // edge and the 4 wide one 3.5 to 7.5.
    RoundedRect(cr, inset + 2.5, inset + 2.5, s - 2 * inset - 5, s - 2 * inset - 5, r - 2);
    SetColor(cr, ring);
    cairo_set_line_width(cr, cell == DayCell::Selected ? 6 : 4);
    cairo_stroke(cr);
    if (cell == DayCell::Today) {
        Circle(cr, s / 2, s - 15, 4);
        SetColor(cr, ring);
        cairo_fill(cr);
    }
}

void DrawGlowRing(cairo_t* cr, double size) {
    const double c = size / 2, r = size / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, r);
    const Rgb light = Hex(0xFFF59D);
    // Pairs of distance and alpha, the distance as a share of the radius. At size 200 the centre
    // is clear out to 55, the light peaks at 78 and is gone at 100.
    const std::array<std::pair<double, double>, 6> stops{
        {{0.0, 0}, {0.55, 0}, {0.72, 0.55}, {0.78, 0.95}, {0.86, 0.5}, {1.0, 0}}};
    for (auto [at, a] : stops)
        cairo_pattern_add_color_stop_rgba(glow, at, light.r, light.g, light.b, a);
    cairo_set_source(cr, glow);
    // Paint is not limited to the circle, but a gradient keeps its last stop beyond its end. That
    // stop has alpha 0, so the corners stay untouched.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void DrawCardGlow(cairo_t* cr) {
    constexpr double mx = (kCardGlowW - kCardW) / 2, my = (kCardGlowH - kCardH) / 2;
    constexpr int kLayers = 8;
    // Each layer reaches less far out than the one before, so the thin coats pile up towards the
    // card: one coat of 0.14 at the rim, eight beside the card, about 0.70 together.
    for (int i = kLayers; i >= 1; --i) {
        const double grow = mx * i / kLayers;
        RoundedRect(cr, mx - grow, my - grow, kCardW + 2 * grow, kCardH + 2 * grow,
                    kCornerRadius + grow);
        SetColor(cr, kWhite, 0.14);
        cairo_fill(cr);
    }
    // The card itself is left clear, with a crisp line along its edge.
    RoundedRect(cr, mx, my, kCardW, kCardH, kCornerRadius);
    // CLEAR erases whatever the surface holds inside the card's outline, not just the glow. OVER
    // must be set again before the edge line, or that stroke would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RoundedRect(cr, mx, my, kCardW, kCardH, kCornerRadius);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The darker slab reaches down to y = 118 and the face over it only to y = 112, which gives the
// button a visible lower edge 6 high.
void DrawLevelTile(cairo_t* cr, bool locked) {
    constexpr double s = kLevelTileSize, r = 24;
    const Rgb top = locked ? Hex(0x9AA7AF) : Hex(0x4FC3F7);
    const Rgb bottom = locked ? Hex(0x6F7E87) : Hex(0x0288D1);
    RoundedRect(cr, 2, 6, s - 4, s - 8, r);
    SetColor(cr, Shade(bottom, -0.3));
    cairo_fill(cr);
    RoundedRect(cr, 2, 2, s - 4, s - 10, r);
    FillVertical(cr, top, bottom, 2, s - 8);
    RoundedRect(cr, 5, 5, s - 10, s - 16, r - 3);
    SetColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (locked) {
        Saved(cr, [&] {
            // The padlock is centred on the face, not on the whole tile, hence the 8 taken off the
            // height.
            cairo_translate(cr, (s - kLockW * 0.8) / 2, (s - 8 - kLockH * 0.8) / 2);
            cairo_scale(cr, 0.8, 0.8);
            DrawLock(cr);
        });
    }
}

void DrawLabel(cairo_t* cr, const Fonts& fonts, const std::string& text, double w, double h) {
    TextStyle style;
    style.face = Face::SansBold;
    style.capHeight = h * 0.62;
    style.fill = kWhite;
    style.outline = h * 0.09;
    style.outlineColor = Hex(0x263238);
    // Leaves room for the outline on both sides and 2 units more: h = 50 gives an outline of 4.5
    // and a limit of w - 11.
    style.maxWidth = w - 2 * style.outline - 2;
    DrawText(cr, fonts, text, w / 2, h / 2, style);
}

void DrawRecordBadge(cairo_t* cr, const Fonts& fonts) {
    constexpr double w = 200, h = 72;
    // A ribbon with notched ends.
    cairo_move_to(cr, 2, 14);
    cairo_line_to(cr, w - 2, 14);
    cairo_line_to(cr, w - 16, 36);
    cairo_line_to(cr, w - 2, 58);
    cairo_line_to(cr, 2, 58);
    cairo_line_to(cr, 16, 36);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xC62828));
    cairo_fill(cr);
    // The middle panel stands 4 above and 4 below the notched tails, so it seems to lie in front
    // of them.
    cairo_rectangle(cr, 20, 10, w - 40, 52);
    SetColor(cr, Hex(0xE53935));
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 10, w - 40, 52);
    SetColor(cr, Hex(0xFFCA28));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle style;
    style.capHeight = 20;
    style.fill = kWhite;
    style.maxWidth = w - 56;
    DrawText(cr, fonts, "NEW RECORD", w / 2, h / 2, style);
}

void DrawDot(cairo_t* cr, double size, bool current) {
    // The radius stops 2 short of the box, so `size` has to be greater than 4.
    Circle(cr, size / 2, size / 2, size / 2 - 2);
    SetColor(cr, kWhite, current ? 1 : 0.35);
    cairo_fill(cr);
}

// Nothing is painted inside the frame except the badge, so the item underneath stays visible.
void DrawSelectionMarker(cairo_t* cr) {
    constexpr double w = kThumbW, h = kThumbH;
    RoundedRect(cr, 3, 3, w - 6, h - 6, 9);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Circle(cr, w - 20, 20, 15);
    SetColor(cr, kGreen);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The tick takes its white from the badge's outline just stroked; a colour set in between
    // would change it.
    cairo_move_to(cr, w - 27, 20);
    cairo_line_to(cr, w - 22, 25);
    cairo_line_to(cr, w - 12, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawCardSlot(cairo_t* cr) {
    RoundedRect(cr, 1, 1, kCardW - 2, kCardH - 2, kCornerRadius);
    SetColor(cr, Rgb{0, 0, 0}, 0.16);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.4);
    cairo_set_line_width(cr, 2);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so it is switched off here to keep later strokes
    // solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace tp::art
