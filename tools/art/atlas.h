// Sprites and atlases: a sprite is a named picture with its natural size in
// canvas units and the resolution it is drawn at; an atlas packs sprites into
// one PNG, and the manifest tells the game where each one lies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

namespace tp::art {

// Draws the picture with the origin at its top-left corner, in canvas units.
using DrawFn = std::function<void(cairo_t*)>;

struct Sprite {
    std::string name;
    double w = 0;  // natural size in canvas units
    double h = 0;
    double scale = 2;  // atlas pixels per canvas unit
    DrawFn draw;
};

struct Atlas {
    std::string name;  // the file is <name>.png
    std::vector<Sprite> sprites;
};

struct Placement {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<Placement> places;  // one per sprite, in the atlas's order
};

inline constexpr int kMaxAtlasSide = 2048;

// Shelf packing: rows of sprites, tallest first, with a transparent gutter so
// that filtering never bleeds one picture into the next. Deterministic.
AtlasLayout Pack(const Atlas& atlas);

// Draws every sprite into its place and writes the PNG.
void RenderAtlas(const Atlas& atlas, const AtlasLayout& layout, const std::string& path);

// The manifest of all atlases, one sprite a line, in the order given.
std::string ManifestJson(const std::vector<Atlas>& atlases,
                         const std::vector<AtlasLayout>& layouts);

}  // namespace tp::art
