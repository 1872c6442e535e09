// Drawing the desktop icon with the card backs the game itself uses.
#include "app_icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include "card_backs.h"
#include "card_shape.h"
#include "common/compact_png.h"
#include "fail.h"
#include "paint.h"

namespace tp::art {
namespace {

// The icon is laid out on a 256-unit square and scaled to the size asked for.
constexpr double kUnits = 256;

// Three cards, the middle one highest, each tilted away from the centre.
struct Peak {
    double x;
    double y;
    double degrees;
};
constexpr Peak kPeaks[] = {{70, 150, -14}, {186, 150, 14}, {128, 112, 0}};

void DrawPeakCard(cairo_t* cr, const Peak& peak) {
    Saved(cr, [&] {
        cairo_translate(cr, peak.x, peak.y);
        cairo_rotate(cr, peak.degrees * kPi / 180);
        const double scale = 1.15;
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -kCardW / 2, -kCardH / 2);
        DrawCardBack(cr, 0);
    });
}

void DrawAppIcon(cairo_t* cr, int size) {
    cairo_scale(cr, size / kUnits, size / kUnits);
    RoundedRect(cr, 8, 8, kUnits - 16, kUnits - 16, 44);
    FillRadial(cr, kUnits / 2, kUnits / 2, kUnits * 0.7, Hex(0x2E8B4A), Hex(0x14532B));
    for (const Peak& peak : kPeaks) DrawPeakCard(cr, peak);
}

bool IsSvgPath(const std::string& path) {
    const std::string suffix = ".svg";
    return path.size() > suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void WriteAppIcon(const std::string& path, int size) {
    // The same drawing serves both: cairo's SVG surface keeps it as paths, for
    // the desktops that scale one icon to every size.
    const bool svg = IsSvgPath(path);
    cairo_surface_t* surface = svg ? cairo_svg_surface_create(path.c_str(), size, size)
                                   : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawAppIcon(cr, size);
    cairo_destroy(cr);
    bool written = true;
    if (svg) {
        cairo_surface_finish(surface);
        written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    } else {
        written = tools::WriteCompactPng(surface, path);
    }
    cairo_surface_destroy(surface);
    if (!written) Fail("cannot write " + path);
}

}  // namespace tp::art
