// The logo, the titles and the advertisements. The logo is drawn in a 400 x
// 260 box and scaled to each use.
#include "title_art.h"

#include <algorithm>
#include <array>

#include "card_faces.h"
#include "card_shape.h"
#include "paint.h"

namespace tp::art {
namespace {

// Draws the game's logo, two title pictures that pair it with the name, and two advertisements
// that add a felt background, a line or more of text and a painted button. DrawLogoMark works in
// fixed logo units from back to front: glow, fan of cards, far range, ridge, snow and ridge line.
// LogoAt places and scales that drawing for the four public functions. The ridge, its snow and its
// outline are derived from the same kRidge points, so they move together when a point changes. The
// path helpers need an empty path or add to the current one, so the order of calls in DrawLogoMark
// matters.
constexpr double kLogoW = 400;
constexpr double kLogoH = 260;
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kDeepGreen = Hex(0x0B3D2A);

struct Point {
    double x;
    double y;
};

// The ridge line in fractions of the logo box: three peaks, the middle one
// the highest, and the valleys between them.
constexpr std::array<Point, 7> kRidge{
    {{0.0, 1.0}, {0.2, 0.5}, {0.35, 0.74}, {0.5, 0.33}, {0.65, 0.74}, {0.8, 0.5}, {1.0, 1.0}}};

// Turns fractions into logo units: the middle peak at (0.5, 0.33) becomes (200, 85.8).
Point OnLogo(Point p) {
    return {p.x * kLogoW, p.y * kLogoH};
}

// The ridge as an open line, or closed along the bottom as the mountains' shape.
void Ridge(cairo_t* cr, bool closed) {
    // There is no move_to: with an empty path the first line_to acts as one. A leftover point
    // would be joined to the ridge by a stray line.
    for (Point p : kRidge) cairo_line_to(cr, p.x * kLogoW, p.y * kLogoH);
    if (closed) cairo_close_path(cr);
}

// A paler range further back, between and behind the three peaks.
void FarRange(cairo_t* cr) {
    constexpr std::array<Point, 6> kFar{
        {{0.06, 1.0}, {0.32, 0.58}, {0.42, 0.68}, {0.6, 0.5}, {0.94, 1.0}, {0.06, 1.0}}};
    // Like Ridge, this relies on an empty path, so that its first line_to only sets the starting
    // point.
    for (Point p : kFar) cairo_line_to(cr, p.x * kLogoW, p.y * kLogoH);
    cairo_close_path(cr);
    // The gradient starts at half the logo's height, where the highest point of this range lies.
    FillVertical(cr, Hex(0x8CC5A5), Hex(0x4A8A68), 0.5 * kLogoH, kLogoH);
}

// Snow on the peak kRidge[i]: it follows both slopes a share of the way down
// and ends in a zigzag.
void SnowCap(cairo_t* cr, std::size_t i, double share) {
    // Reads the neighbours on both sides, so `i` must be 1 to 5; the peaks are at 1, 3 and 5. The
    // cap is only added to the path, and the caller fills it.
    const Point peak = OnLogo(kRidge[i]);
    const Point left = OnLogo(kRidge[i - 1]), right = OnLogo(kRidge[i + 1]);
    const Point l{peak.x + (left.x - peak.x) * share, peak.y + (left.y - peak.y) * share};
    const Point r{peak.x + (right.x - peak.x) * share, peak.y + (right.y - peak.y) * share};
    // The shallower side sets the depth of the teeth. For peak 1 with a share of 0.3 the left
    // slope drops 39 and the right one 18.72, so the depth is 18.72 and the middle tooth hangs
    // about 19.7 below the peak.
    const double depth = std::min(l.y, r.y) - peak.y;
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, r.x, r.y);
    cairo_line_to(cr, peak.x + (r.x - peak.x) * 0.4, peak.y + depth * 0.72);
    cairo_line_to(cr, peak.x, peak.y + depth * 1.05);
    cairo_line_to(cr, peak.x + (l.x - peak.x) * 0.45, peak.y + depth * 0.78);
    cairo_line_to(cr, l.x, l.y);
    cairo_close_path(cr);
}

void DrawLogoMark(cairo_t* cr, const Fonts& fonts) {
    // A warm glow behind everything.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kLogoW / 2, kLogoH * 0.45, 0, kLogoW / 2,
                                                        kLogoH * 0.45, kLogoW * 0.5);
    // Both stops have the same colour and only the alpha falls, to nothing at 200 units from the
    // centre. That is more than the 117 units up to the top of the logo box, so the glow spreads
    // past the box.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.55, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.55, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);

    // The fan of cards rising behind the ridge.
    struct FanCard {
        int value;
        // Positive angles lean to the right, as y points down.
        double degrees;
    };
    // Painted in this order, so the upright card comes last and lies on top of the two leaning
    // ones.
    constexpr std::array<FanCard, 3> kFan{{{0, -24}, {46, 24}, {49, 0}}};
    for (const FanCard& card : kFan) {
        Saved(cr, [&] {
            // Read the transforms from the last to the first: the card is moved until its foot is
            // 36 above the origin, enlarged, turned, and set on a pivot near the bottom of the
            // logo. The shared pivot is what spreads the cards into a fan.
            cairo_translate(cr, kLogoW / 2, kLogoH * 0.98);
            cairo_rotate(cr, card.degrees * kPi / 180);
            cairo_scale(cr, 1.45, 1.45);
            cairo_translate(cr, -kCardW / 2, -kCardH - 36);
            DrawCardFace(cr, fonts, Deck(0), card.value);
        });
    }

    // The three peaks in front, with snow on each.
    FarRange(cr);
    Ridge(cr, true);
    // The gradient begins at 0.33 of the height, level with the middle peak.
    FillVertical(cr, Hex(0x3FA56B), Hex(0x145A3B), kLogoH * 0.33, kLogoH);
    // The three caps gather in one path and are filled together below.
    SnowCap(cr, 3, 0.34);
    SnowCap(cr, 1, 0.3);
    SnowCap(cr, 5, 0.3);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    // The ridge is traced again after the snow so that its line stays on top, and left open so
    // that the bottom edge gets no stroke.
    Ridge(cr, false);
    SetColor(cr, Hex(0x06261A));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The outline grows with the letters: a cap height of 64 gives 5.76. No width limit is set here,
// so callers add their own.
TextStyle TitleStyle(double capHeight) {
    TextStyle style;
    style.face = Face::SansBold;
    style.capHeight = capHeight;
    style.fill = kWhite;
    style.outline = capHeight * 0.09;
    style.outlineColor = kDeepGreen;
    style.outlineAlpha = 1;
    return style;
}

// The words with a soft drop shadow under their outline.
void TitleText(cairo_t* cr, const Fonts& fonts, const char* text, double x, double y,
               double capHeight, double maxWidth) {
    // The shadow has the same cap height, outline and width limit as the words, so the two keep
    // the same shape. It is drawn first and shifted: at a cap height of 64 by 3.2 to the right and
    // 4.48 down.
    TextStyle shadow = TitleStyle(capHeight);
    shadow.fill = Rgb{0, 0, 0};
    shadow.alpha = 0.35;
    shadow.outlineColor = Rgb{0, 0, 0};
    shadow.outlineAlpha = 0.35;
    shadow.maxWidth = maxWidth;
    DrawText(cr, fonts, text, x + capHeight * 0.05, y + capHeight * 0.07, shadow);
    TextStyle style = TitleStyle(capHeight);
    style.maxWidth = maxWidth;
    DrawText(cr, fonts, text, x, y, style);
}

// `x` and `y` are the top left corner of the logo box in the caller's units, because the move
// comes before the scale.
void LogoAt(cairo_t* cr, const Fonts& fonts, double x, double y, double scale) {
    Saved(cr, [&] {
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        DrawLogoMark(cr, fonts);
    });
}

// A pill that looks like a button, for the advertisements (which are one
// picture and carry their own words).
void Pill(cairo_t* cr, const Fonts& fonts, const char* text, double x, double y, double w,
          double h) {
    // The dark base lies 4 lower than the face, so the button takes up h + 4 in height.
    RoundedRect(cr, x, y + 4, w, h, h / 2);
    SetColor(cr, Hex(0x1B5E20));
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, h / 2);
    SetColor(cr, Hex(0x43A047));
    cairo_fill(cr);
    TextStyle style;
    style.capHeight = h * 0.36;
    style.fill = kWhite;
    // Keeps 0.3 of the height free at either end, where the pill is rounded: 160 x 60 leaves 124
    // for the text.
    style.maxWidth = w - h * 0.6;
    DrawText(cr, fonts, text, x + w / 2, y + h / 2, style);
}

void FeltCard(cairo_t* cr, double w, double h, double r) {
    RoundedRect(cr, 0, 0, w, h, r);
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(w / 2, h * 0.4, 0, w / 2, h * 0.4, h * 0.75);
    // Beyond the gradient's radius the darker last colour carries on, so a card much wider than it
    // is high is still covered to its ends.
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.2, 0.55, 0.36);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.04, 0.22, 0.15);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    // The 4 wide frame runs 2 inside the card, so its outer side meets the card's edge; the radius
    // shrinks by the same 2 to keep the corners parallel.
    RoundedRect(cr, 2, 2, w - 4, h - 4, r - 2);
    SetColor(cr, Hex(0xFFC107), 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

void DrawTitlePortrait(cairo_t* cr, const Fonts& fonts) {
    constexpr double scale = 1.45;
    // At 1.45 the logo is 580 wide and 377 high, which keeps it above the name at y = 452.
    LogoAt(cr, fonts, (kTitlePortraitW - kLogoW * scale) / 2, 0, scale);
    TitleText(cr, fonts, "Three Peaks", kTitlePortraitW / 2, 452, 64, kTitlePortraitW - 40);
}

void DrawTitleLandscape(cairo_t* cr, const Fonts& fonts) {
    constexpr double scale = 1.3;
    LogoAt(cr, fonts, 10, (kTitleLandscapeH - kLogoH * scale) / 2, scale);
    // The scaled logo is 520 wide and ends at x = 530. The words get the space from 540 to the
    // right edge and are placed at its middle.
    constexpr double textLeft = 540, textX = textLeft + (kTitleLandscapeW - textLeft) / 2;
    TitleText(cr, fonts, "Three", textX, 112, 92, kTitleLandscapeW - textLeft - 20);
    TitleText(cr, fonts, "Peaks", textX, 244, 92, kTitleLandscapeW - textLeft - 20);
}

void DrawAdBanner(cairo_t* cr, const Fonts& fonts) {
    constexpr double w = kBannerW, h = kBannerH;
    FeltCard(cr, w, h, 16);
    // The scale comes from the banner's height, leaving 8 free above and below the logo box.
    LogoAt(cr, fonts, 14, 8, (h - 16) / kLogoH);
    TextStyle name = TitleStyle(34);
    name.maxWidth = 380;
    DrawText(cr, fonts, "Three Peaks", 200, 42, name, 0, 0.5);
    TextStyle line;
    line.face = Face::Sans;
    line.capHeight = 19;
    line.fill = Hex(0xFFF3C4);
    line.maxWidth = 380;
    DrawText(cr, fonts, "A new daily deal every day", 200, 84, line, 0, 0.5);
    // The button ends 30 short of the right edge.
    Pill(cr, fonts, "PLAY", w - 190, 28, 160, 60);
}

void DrawAdInterstitial(cairo_t* cr, const Fonts& fonts) {
    constexpr double w = kInterstitialW, h = kInterstitialH;
    FeltCard(cr, w, h, 36);
    // The logo box spans y = 70 to 408, and the text and button follow below it at fixed heights,
    // so a larger scale would need those moved as well.
    LogoAt(cr, fonts, (w - kLogoW * 1.3) / 2, 70, 1.3);
    TextStyle headline = TitleStyle(54);
    headline.maxWidth = w - 60;
    DrawText(cr, fonts, "Daily Challenge", w / 2, 450, headline);
    TextStyle body;
    body.face = Face::Sans;
    body.capHeight = 24;
    body.fill = Hex(0xFFF3C4);
    body.maxWidth = w - 80;
    DrawText(cr, fonts, "A fresh deal every day.", w / 2, 522, body);
    DrawText(cr, fonts, "Solve them all and win the gold cup!", w / 2, 562, body);
    Pill(cr, fonts, "PLAY NOW", (w - 320) / 2, 630, 320, 84);
}

}  // namespace tp::art
