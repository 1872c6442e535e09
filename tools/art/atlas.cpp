// Packing sprites into atlases, drawing them, and writing the manifest.
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

#include "common/compact_png.h"
#include "fail.h"

namespace tp::art {
namespace {

constexpr int kGutter = 2;

int PixelSize(double units, double scale, const std::string& name) {
    const double px = units * scale;
    const long rounded = std::lround(px);
    if (std::abs(px - static_cast<double>(rounded)) > 1e-6 || rounded <= 0)
        Fail("sprite " + name + " is not a whole number of pixels");
    return static_cast<int>(rounded);
}

bool ValidName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_';
    });
}

// Rows of sprites, tallest first, none wider than `rowWidth`: the places are
// set in `layout`, and its size.
void PackInRows(AtlasLayout& layout, const std::vector<std::size_t>& order, int rowWidth) {
    layout.width = 0;
    layout.height = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i : order) {
        Placement& p = layout.places[i];
        if (x > 0 && x + p.w > rowWidth) {
            y += rowHeight + kGutter;
            x = 0;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.w + kGutter;
        rowHeight = std::max(rowHeight, p.h);
        layout.width = std::max(layout.width, p.x + p.w);
        layout.height = std::max(layout.height, p.y + p.h);
    }
}

}  // namespace

AtlasLayout Pack(const Atlas& atlas) {
    AtlasLayout layout;
    layout.places.resize(atlas.sprites.size());
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Sprite& s = atlas.sprites[i];
        layout.places[i].w = PixelSize(s.w, s.scale, s.name);
        layout.places[i].h = PixelSize(s.h, s.scale, s.name);
        if (layout.places[i].w > kMaxAtlasSide || layout.places[i].h > kMaxAtlasSide)
            Fail("sprite " + s.name + " is larger than an atlas");
    }
    std::vector<std::size_t> order(atlas.sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layout.places[a].h > layout.places[b].h;
    });

    // An atlas is held decoded in memory: of the row widths that fit, the one
    // that leaves the least empty space.
    int widest = 0;
    for (const Placement& p : layout.places) widest = std::max(widest, p.w);
    int bestWidth = kMaxAtlasSide;
    long bestArea = -1;
    for (int rowWidth = widest; rowWidth <= kMaxAtlasSide; rowWidth += 8) {
        PackInRows(layout, order, rowWidth);
        const long area = static_cast<long>(layout.width) * layout.height;
        if (layout.height <= kMaxAtlasSide && (bestArea < 0 || area < bestArea)) {
            bestArea = area;
            bestWidth = rowWidth;
        }
    }
    PackInRows(layout, order, bestWidth);
    if (layout.height > kMaxAtlasSide) Fail("atlas " + atlas.name + " does not fit in 2048 pixels");
    return layout;
}

void RenderAtlas(const Atlas& atlas, const AtlasLayout& layout, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height);
    cairo_t* cr = cairo_create(surface);
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Sprite& s = atlas.sprites[i];
        const Placement& p = layout.places[i];
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rectangle(cr, 0, 0, p.w, p.h);
        cairo_clip(cr);
        cairo_scale(cr, s.scale, s.scale);
        cairo_new_path(cr);
        s.draw(cr);
        cairo_restore(cr);
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            Fail("drawing " + s.name + ": " + cairo_status_to_string(cairo_status(cr)));
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool written = tools::WriteCompactPng(surface, path);
    cairo_surface_destroy(surface);
    if (!written) Fail("cannot write " + path);
}

std::string ManifestJson(const std::vector<Atlas>& atlases,
                         const std::vector<AtlasLayout>& layouts) {
    std::ostringstream out;
    out << "{\n  \"scale\": 2,\n  \"atlases\": [";
    for (std::size_t a = 0; a < atlases.size(); ++a)
        out << (a ? ", " : "") << '"' << atlases[a].name << ".png\"";
    out << "],\n  \"sprites\": {\n";

    std::map<std::string, bool> seen;
    bool first = true;
    for (std::size_t a = 0; a < atlases.size(); ++a) {
        for (std::size_t i = 0; i < atlases[a].sprites.size(); ++i) {
            const Sprite& s = atlases[a].sprites[i];
            const Placement& p = layouts[a].places[i];
            if (!ValidName(s.name)) Fail("bad sprite name: " + s.name);
            if (seen[s.name]) Fail("sprite named twice: " + s.name);
            seen[s.name] = true;
            out << (first ? "" : ",\n") << "    \"" << s.name << "\": {\"atlas\": " << a
                << ", \"x\": " << p.x << ", \"y\": " << p.y << ", \"w\": " << p.w
                << ", \"h\": " << p.h << ", \"scale\": " << s.scale << "}";
            first = false;
        }
    }
    out << "\n  }\n}\n";
    return out.str();
}

}  // namespace tp::art
