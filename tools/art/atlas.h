// Sprites and atlases: a sprite is a named picture with its natural size in
// canvas units and the resolution it is drawn at; an atlas packs sprites into
// pages, one PNG each, and the manifest tells the game where each one lies.
// The game decodes a page whole to cut its pictures out: a page is kept small
// so that what is held decoded at a time stays small.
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
    std::string name;  // the first page's file is <name>.png (see PageFileName)
    std::vector<Sprite> sprites;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

// Sprites are drawn together on one canvas, then copied into their pages:
// a picture's pixels depend on where it is drawn (a gradient's rounding
// follows the pixel's place), so drawing on the one canvas the atlas has
// always had keeps every picture's pixels as they were, on whichever page.
struct AtlasLayout {
    PageSize canvas;
    std::vector<Placement> drawn;  // on the canvas, one per sprite
    std::vector<PageSize> pages;
    std::vector<Placement> places;  // on the pages, one per sprite, in the atlas's order
};

inline constexpr int kMaxAtlasSide = 2048;
// A page holds at most this many pixels (4 MiB decoded), unless it is a
// single picture larger than that.
inline constexpr long kMaxPagePixels = 1024L * 1024L;

// The file of the atlas's page: <name>.png for the first, <name>-2.png for
// the second, and so on.
std::string PageFileName(const std::string& atlas, int page);

// Shelf packing: rows of sprites, tallest first, with a transparent gutter so
// that filtering never bleeds one picture into the next. On the canvas, of the
// row widths that fit 2048 pixels, the one that leaves the least empty space;
// on the pages, rows filling pages of at most kMaxPagePixels, a sprite too
// large for a page on one of its own, its size, and of the row widths the one
// with the fewest pages, then the least area. Deterministic.
AtlasLayout Pack(const Atlas& atlas);

// Draws every sprite on the canvas, copies it into its page and writes each
// page's PNG into `dir`.
// The pages of an atlas with any transparency all keep their alpha channel,
// even one whose pixels happen to be all opaque: the game treats a page as
// opaque only when its file has no alpha, and a picture's look must not
// depend on the page it landed on. Files of pages the atlas no longer has
// are removed.
void RenderAtlas(const Atlas& atlas, const AtlasLayout& layout, const std::string& dir);

// The manifest of all atlases, one sprite a line, in the order given.
std::string ManifestJson(const std::vector<Atlas>& atlases,
                         const std::vector<AtlasLayout>& layouts);

}  // namespace tp::art
