// tp_webicons: the icons a phone shows for the game installed from its web
// page, made from the game's own pictures: the logo of the title art (the
// peaks and the fan of cards, without the name under them) on the table's
// felt, filling a square so that the phone may cut it to its own shape.
//   tp_webicons ASSETS_DIR OUT_DIR SIZE...   writes OUT_DIR/icon-SIZE.png
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/compact_png.h"

namespace {

// The part of the title art above the name: the logo.
constexpr double kLogoShare = 0.76;
// The logo's width in the icon: inside the middle circle every mask keeps.
constexpr double kLogoWidth = 0.72;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "tp_webicons: %s\n", message.c_str());
    std::exit(1);
}

struct Picture {
    std::string atlas;
    double x, y, w, h;
};

Picture FindSprite(const nlohmann::json& manifest, const std::string& name) {
    const auto& sprite = manifest.at("sprites").at(name);
    return {manifest.at("atlases").at(sprite.at("atlas").get<int>()).get<std::string>(),
            sprite.at("x").get<double>(), sprite.at("y").get<double>(),
            sprite.at("w").get<double>(), sprite.at("h").get<double>()};
}

cairo_surface_t* LoadAtlas(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) Fail("cannot read " + path);
    return surface;
}

// Paints `picture` scaled into the box at (x, y) of width w and height h.
void PaintPart(cairo_t* cr, cairo_surface_t* atlas, const Picture& picture, double x, double y,
               double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture.w, h / picture.h);
    cairo_set_source_surface(cr, atlas, -picture.x, -picture.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void WriteIcon(const std::string& assets, const nlohmann::json& manifest, int size,
               const std::string& out) {
    const Picture felt = FindSprite(manifest, "bg/0");
    Picture logo = FindSprite(manifest, "title/portrait");
    logo.h *= kLogoShare;
    cairo_surface_t* feltAtlas = LoadAtlas(assets + "/" + felt.atlas);
    cairo_surface_t* logoAtlas = LoadAtlas(assets + "/" + logo.atlas);

    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(icon);
    PaintPart(cr, feltAtlas, felt, 0, 0, size, size);
    const double w = size * kLogoWidth, h = w * logo.h / logo.w;
    PaintPart(cr, logoAtlas, logo, (size - w) / 2, (size - h) / 2, w, h);
    cairo_destroy(cr);
    if (!tp::tools::WriteCompactPng(icon, out)) Fail("cannot write " + out);
    cairo_surface_destroy(icon);
    cairo_surface_destroy(feltAtlas);
    cairo_surface_destroy(logoAtlas);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tp_webicons ASSETS_DIR OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string assets = argv[1], outDir = argv[2];
    std::ifstream file(assets + "/sprites.json");
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    if (manifest.is_discarded()) Fail("cannot read " + assets + "/sprites.json");
    try {
        for (int i = 3; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            if (size < 16 || size > 4096) Fail(std::string("bad size ") + argv[i]);
            WriteIcon(assets, manifest, size, outDir + "/icon-" + argv[i] + ".png");
        }
    } catch (const nlohmann::json::exception& error) {
        Fail(std::string("sprites.json: ") + error.what());
    }
    return 0;
}
