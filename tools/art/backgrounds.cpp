// The background recipes: a base colour with a soft light in the middle and a
// vignette at the edges, plus the texture of its kind.
#include "backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "card_shape.h"
#include "common/random.h"
#include "paint.h"

namespace tp::art {
namespace {

using tools::Random;

enum class Kind { Felt, Smooth, Damask, Wood };

struct Recipe {
    Kind kind;
    Rgb base;
};

constexpr std::array<Recipe, kBackgroundCount> kRecipes{{
    {Kind::Felt, Hex(0x2E7D4F)},    // classic green felt
    {Kind::Felt, Hex(0x1B5E3B)},    // deep green felt
    {Kind::Felt, Hex(0x0F6E6E)},    // teal felt
    {Kind::Felt, Hex(0x1E4A7A)},    // blue felt
    {Kind::Smooth, Hex(0x173059)},  // navy
    {Kind::Damask, Hex(0x23395D)},  // royal blue damask
    {Kind::Felt, Hex(0x6E1F2E)},    // burgundy felt
    {Kind::Damask, Hex(0x5A1A2B)},  // wine damask
    {Kind::Smooth, Hex(0x3B4B54)},  // slate
    {Kind::Felt, Hex(0x2F3B45)},    // charcoal felt
    {Kind::Wood, Hex(0x8A5A2E)},    // oak
    {Kind::Wood, Hex(0x5B3A24)},    // walnut
    {Kind::Wood, Hex(0x7A3522)},    // mahogany
    {Kind::Felt, Hex(0x556B2F)},    // olive felt
    {Kind::Felt, Hex(0x4A2C6B)},    // purple felt
    {Kind::Damask, Hex(0x15213B)},  // midnight damask
    {Kind::Damask, Hex(0x1F4D2E)},  // forest damask
    {Kind::Smooth, Hex(0x0F4C5C)},  // petrol
    {Kind::Smooth, Hex(0x4B2346)},  // plum
    {Kind::Wood, Hex(0x3B2F2A)},    // ebony
    {Kind::Felt, Hex(0x7D5418)},    // amber felt
    {Kind::Smooth, Hex(0x263238)},  // graphite
}};

// Light or dark specks, one per device pixel: the nap of the felt. Drawn in
// pixels whatever the scale, so the thumbnails get the same fine grain.
void Grain(cairo_t* cr, double w, double h, double strength, std::uint64_t seed) {
    double pw = w, ph = h;
    cairo_user_to_device_distance(cr, &pw, &ph);
    const int width = std::max(1, static_cast<int>(std::lround(std::abs(pw))));
    const int height = std::max(1, static_cast<int>(std::lround(std::abs(ph))));
    cairo_surface_t* grain = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(grain);
    unsigned char* data = cairo_image_surface_get_data(grain);
    const int stride = cairo_image_surface_get_stride(grain);
    Random random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const double n = random.Range(-1, 1);
            const auto a = static_cast<std::uint32_t>(std::abs(n) * strength * 255);
            // Premultiplied: white specks carry their alpha in every channel.
            row[x] = n > 0 ? (a << 24) | (a << 16) | (a << 8) | a : (a << 24);
        }
    }
    cairo_surface_mark_dirty(grain);
    Saved(cr, [&] {
        cairo_scale(cr, w / width, h / height);
        cairo_set_source_surface(cr, grain, 0, 0);
        cairo_paint(cr);
    });
    cairo_surface_destroy(grain);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
    const double r = std::hypot(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.35, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, Rgb base, double w, double h, double lift) {
    const Rgb light = Shade(base, lift);
    const double r = std::max(w, h) * 0.6;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, r);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A faint lattice of diamonds with a four-petal flower at each crossing.
void Damask(cairo_t* cr, Rgb base, double w, double h) {
    const double cell = std::max(w, h) / 8;
    const Rgb ink = Shade(base, 0.35);
    Saved(cr, [&] {
        cairo_translate(cr, w / 2, h / 2);
        for (int k = -12; k <= 12; ++k) {
            const double o = k * cell;
            cairo_move_to(cr, o - 2 * w, -2 * w);
            cairo_line_to(cr, o + 2 * w, 2 * w);
            cairo_move_to(cr, o - 2 * w, 2 * w);
            cairo_line_to(cr, o + 2 * w, -2 * w);
        }
        SetColor(cr, ink, 0.07);
        cairo_set_line_width(cr, cell * 0.03);
        cairo_stroke(cr);
        for (int i = -10; i <= 10; ++i) {
            for (int j = -10; j <= 10; ++j) {
                if ((i + j) % 2 != 0) continue;
                const double x = i * cell / 2, y = j * cell / 2;
                for (int petal = 0; petal < 4; ++petal) {
                    const double a = petal * kPi / 2;
                    Circle(cr, x + std::cos(a) * cell * 0.09, y + std::sin(a) * cell * 0.09,
                           cell * 0.07);
                }
            }
        }
        SetColor(cr, ink, 0.08);
        cairo_fill(cr);
    });
}

// Grain lines across the width that all follow one slow, shared wave, so
// that they run side by side like the rings of a sawn board; a stretch only
// lengthens or spreads them, which wood takes without looking wrong.
void WoodGrain(cairo_t* cr, Rgb base, double w, double h, std::uint64_t seed) {
    Random random(seed);
    const double phase1 = random.Range(0, 2 * kPi), phase2 = random.Range(0, 2 * kPi);
    const auto wave = [&](double x, double y0) {
        const double u = x / w, v = y0 / h;
        return 0.03 * h * std::sin(2 * kPi * 0.55 * u + phase1 + 2.5 * v) +
               0.01 * h * std::sin(2 * kPi * 1.6 * u + phase2 + 6 * v);
    };
    constexpr int kLines = 160;
    for (int i = 0; i < kLines; ++i) {
        const double y0 = (i + random.Range(-0.4, 0.4)) * h * 1.1 / kLines - 0.05 * h;
        constexpr int kSteps = 48;
        for (int step = 0; step <= kSteps; ++step) {
            const double x = w * step / kSteps;
            if (step == 0)
                cairo_move_to(cr, x, y0 + wave(x, y0));
            else
                cairo_line_to(cr, x, y0 + wave(x, y0));
        }
        const bool dark = random.Uniform() < 0.75;
        SetColor(cr, dark ? Shade(base, -0.5) : Shade(base, 0.3), random.Range(0.04, 0.14));
        cairo_set_line_width(cr, random.Range(0.001, 0.006) * h);
        cairo_stroke(cr);
    }
}

}  // namespace

void DrawBackground(cairo_t* cr, int background, double w, double h, bool grain) {
    const Recipe& recipe = kRecipes[static_cast<std::size_t>(background)];
    const auto seed = static_cast<std::uint64_t>(background) * 7919 + 17;
    SetColor(cr, recipe.base);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    switch (recipe.kind) {
        case Kind::Felt:
            Glow(cr, recipe.base, w, h, 0.12);
            if (grain) Grain(cr, w, h, 0.05, seed);
            Vignette(cr, w, h, 0.45);
            break;
        case Kind::Smooth:
            Glow(cr, recipe.base, w, h, 0.18);
            if (grain) Grain(cr, w, h, 0.015, seed);
            Vignette(cr, w, h, 0.5);
            break;
        case Kind::Damask:
            Glow(cr, recipe.base, w, h, 0.12);
            Damask(cr, recipe.base, w, h);
            if (grain) Grain(cr, w, h, 0.02, seed);
            Vignette(cr, w, h, 0.45);
            break;
        case Kind::Wood:
            cairo_rectangle(cr, 0, 0, w, h);
            FillVertical(cr, Shade(recipe.base, 0.08), Shade(recipe.base, -0.12), 0, h);
            WoodGrain(cr, recipe.base, w, h, seed);
            if (grain) Grain(cr, w, h, 0.025, seed);
            Vignette(cr, w, h, 0.5);
            break;
    }
}

void DrawBackgroundThumbnail(cairo_t* cr, int background) {
    constexpr double w = kThumbW, h = kThumbH, r = 8;
    Saved(cr, [&] {
        RoundedRect(cr, 0, 0, w, h, r);
        cairo_clip(cr);
        DrawBackground(cr, background, w, h, false);
    });
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, r - 0.5);
    SetColor(cr, Rgb{1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace tp::art
