// Packing sprites into atlases, drawing them, and writing the manifest.
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <numeric>
#include <sstream>

#include "common/compact_png.h"
#include "fail.h"

namespace tp::art {
namespace {

// Empty pixels between neighbours in a row and between rows, but not along a page's edges: sprites
// 10 and 20 wide lie at x 0 and 12, and the page is 32 wide.
constexpr int kGutter = 2;

// The tolerance absorbs floating-point error only: 71.5 units at scale 2 give 143 pixels, while
// 71.3 give 142.6 and fail. Zero and negative sizes fail too.
int PixelSize(double units, double scale, const std::string& name) {
    const double px = units * scale;
    const long rounded = std::lround(px);
    if (std::abs(px - static_cast<double>(rounded)) > 1e-6 || rounded <= 0)
        Fail("sprite " + name + " is not a whole number of pixels");
    return static_cast<int>(rounded);
}

// ManifestJson writes names between quotes without escaping them, so only characters that need no
// escape in JSON may pass.
bool ValidName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_';
    });
}

// A page as tall as its rows: the one canvas the sprites are drawn on.
constexpr int kUnbounded = std::numeric_limits<int>::max();

// The height of a page of rows `rowWidth` wide that keeps it within kMaxPagePixels.
int PageHeight(int rowWidth) {
    return static_cast<int>(std::min<long>(kMaxAtlasSide, kMaxPagePixels / rowWidth));
}

// Rows of sprites in `order`, none wider than `rowWidth`, on pages no taller
// than `pageHeight`; a sprite that fits no such page has a page of its own.
// The places are set in `places`; the pages' sizes are returned.
std::vector<PageSize> PackInPages(std::vector<Placement>& places,
                                  const std::vector<std::size_t>& order, int rowWidth,
                                  int pageHeight) {
    std::vector<PageSize> pages;
    int page = -1;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i : order) {
        Placement& p = places[i];
        // The page being filled stays open: `page`, `x`, `y` and `rowHeight` are left alone, so
        // later sprites go on filling it even though its number is now lower than the oversized
        // sprite's.
        if (p.w > rowWidth || p.h > pageHeight) {
            p.page = static_cast<int>(pages.size());
            p.x = 0;
            p.y = 0;
            pages.push_back({p.w, p.h});
            continue;
        }
        // `x` already includes the gutter after the previous sprite. With rows 100 wide, a sprite
        // of 60 leaves `x` at 62, so one of 40 would end at 102 and starts a new row.
        if (page >= 0 && x > 0 && x + p.w > rowWidth) {
            y += rowHeight + kGutter;
            x = 0;
            rowHeight = 0;
        }
        // This must follow the row break, which may just have moved `y` down. With the tallest
        // sprites first, a row's first sprite is its highest, so a page is only ever closed at the
        // start of a row.
        if (page < 0 || y + p.h > pageHeight) {
            page = static_cast<int>(pages.size());
            pages.emplace_back();
            x = 0;
            y = 0;
            rowHeight = 0;
        }
        p.page = page;
        p.x = x;
        p.y = y;
        x += p.w + kGutter;
        rowHeight = std::max(rowHeight, p.h);
        PageSize& size = pages[static_cast<std::size_t>(page)];
        // The page grows to what its sprites cover, so it can be narrower than `rowWidth` and
        // carries no trailing gutter.
        size.width = std::max(size.width, p.x + p.w);
        size.height = std::max(size.height, p.y + p.h);
    }
    return pages;
}

// The canvas of the row width, from the narrowest, that leaves the least
// empty space.
void PackCanvas(AtlasLayout& layout, const std::vector<std::size_t>& order,
                const std::string& name) {
    // Starting from the widest sprite means none exceeds the row width, and with no height limit
    // everything lands on one page. That is why `front()` is the whole canvas; `order` must not be
    // empty.
    int widest = 0;
    for (const Placement& p : layout.drawn) widest = std::max(widest, p.w);
    int bestWidth = kMaxAtlasSide;
    long bestArea = -1;
    for (int rowWidth = widest; rowWidth <= kMaxAtlasSide; rowWidth += 8) {
        const PageSize canvas = PackInPages(layout.drawn, order, rowWidth, kUnbounded).front();
        const long area = static_cast<long>(canvas.width) * canvas.height;
        // The strict comparison keeps the narrower width on a tie. If no width fits, `bestWidth`
        // stays at kMaxAtlasSide and the check after the loop fails.
        if (canvas.height <= kMaxAtlasSide && (bestArea < 0 || area < bestArea)) {
            bestArea = area;
            bestWidth = rowWidth;
        }
    }
    // Each trial overwrote `layout.drawn`, so the best width is packed once more to put its places
    // back.
    layout.canvas = PackInPages(layout.drawn, order, bestWidth, kUnbounded).front();
    if (layout.canvas.height > kMaxAtlasSide)
        Fail("atlas " + name + " does not fit in 2048 pixels");
}

long AreaOf(const AtlasLayout& layout) {
    long area = 0;
    for (const PageSize& page : layout.pages) area += static_cast<long>(page.width) * page.height;
    return area;
}

// The rectangle `from` of one surface copied to the place `to` of another, as it is.
void CopyPixels(cairo_surface_t* source, const Placement& from, cairo_surface_t* target,
                const Placement& to) {
    // The size is taken from `from`; only the position of `to` is used. Rows are copied one at a
    // time, four bytes a pixel, because the two surfaces can have different strides. The source
    // must be flushed before the call, and the target is marked dirty because cairo cannot see
    // writes made straight to its memory.
    const unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* out = cairo_image_surface_get_data(target);
    const auto inStride = static_cast<std::size_t>(cairo_image_surface_get_stride(source));
    const auto outStride = static_cast<std::size_t>(cairo_image_surface_get_stride(target));
    for (int row = 0; row < from.h; ++row)
        std::memcpy(out + static_cast<std::size_t>(to.y + row) * outStride +
                        static_cast<std::size_t>(to.x) * 4,
                    in + static_cast<std::size_t>(from.y + row) * inStride +
                        static_cast<std::size_t>(from.x) * 4,
                    static_cast<std::size_t>(from.w) * 4);
    cairo_surface_mark_dirty(target);
}

// Whether any pixel of the surface lets what lies under it show through.
bool HasTransparency(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            data + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride));
        // ARGB32 keeps alpha in the top byte of each native 32-bit word. Gutters and unfilled row
        // ends count as well: they stay zero from the surface's creation.
        for (int x = 0; x < width; ++x)
            if ((pixels[x] >> 24) != 0xFF) return true;
    }
    return false;
}

}  // namespace

// `page` counts from zero, so page 1 is `-2.png`. RenderAtlas and ManifestJson both take names
// from here, which keeps the manifest in step with the files.
std::string PageFileName(const std::string& atlas, int page) {
    return page == 0 ? atlas + ".png" : atlas + "-" + std::to_string(page + 1) + ".png";
}

AtlasLayout Pack(const Atlas& atlas) {
    if (atlas.sprites.empty()) Fail("atlas " + atlas.name + " has no sprites");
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
    // Sprites of equal height keep the atlas's order, so the same atlas gives the same layout
    // every time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layout.places[a].h > layout.places[b].h;
    });
    // The copy hands the sizes to the canvas packing, so it must come after they are set. From
    // here the two sets of places are packed separately, in the same order.
    layout.drawn = layout.places;
    PackCanvas(layout, order, atlas.name);

    // Each page is a file to fetch and decode: of the row widths, the one
    // with the fewest pages, then the least area to decode.
    int narrowest = kMaxAtlasSide;
    // Unlike the canvas, pages may use rows narrower than some sprites, since a sprite too wide
    // for a row gets its own page.
    for (const Placement& p : layout.places) narrowest = std::min(narrowest, p.w);
    int bestWidth = kMaxAtlasSide;
    std::size_t bestPages = 0;
    long bestArea = -1;
    for (int rowWidth = std::max(narrowest, 8); rowWidth <= kMaxAtlasSide; rowWidth += 8) {
        layout.pages = PackInPages(layout.places, order, rowWidth, PageHeight(rowWidth));
        const long area = AreaOf(layout);
        if (bestArea < 0 || layout.pages.size() < bestPages ||
            (layout.pages.size() == bestPages && area < bestArea)) {
            bestPages = layout.pages.size();
            bestArea = area;
            bestWidth = rowWidth;
        }
    }
    // The loop leaves the places of the last width tried, so the winner is packed again.
    layout.pages = PackInPages(layout.places, order, bestWidth, PageHeight(bestWidth));
    return layout;
}

// `layout` must come from Pack for this same atlas: sprites and placements are matched by index.
void RenderAtlas(const Atlas& atlas, const AtlasLayout& layout, const std::string& dir) {
    cairo_surface_t* canvas =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.canvas.width, layout.canvas.height);
    cairo_t* cr = cairo_create(canvas);
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Sprite& s = atlas.sprites[i];
        const Placement& p = layout.drawn[i];
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The clip is set in pixels, before scaling, and keeps a picture that draws past its size
        // out of the gutter and its neighbours.
        cairo_rectangle(cr, 0, 0, p.w, p.h);
        cairo_clip(cr);
        cairo_scale(cr, s.scale, s.scale);
        cairo_new_path(cr);
        s.draw(cr);
        cairo_restore(cr);
        // A cairo context stays in error once it fails, so checking after each sprite lets the
        // message name the one that caused it.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            Fail("drawing " + s.name + ": " + cairo_status_to_string(cairo_status(cr)));
    }
    cairo_destroy(cr);
    cairo_surface_flush(canvas);

    std::vector<cairo_surface_t*> pages;
    for (const PageSize& size : layout.pages)
        pages.push_back(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i)
        CopyPixels(canvas, layout.drawn[i], pages[static_cast<std::size_t>(layout.places[i].page)],
                   layout.places[i]);
    cairo_surface_destroy(canvas);
    bool transparent = false;
    // All pages are examined before the first is written, because one transparent page decides the
    // alpha channel of them all.
    for (cairo_surface_t* page : pages) transparent = transparent || HasTransparency(page);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string path = dir + "/" + PageFileName(atlas.name, static_cast<int>(k));
        const bool written = tools::WriteCompactPng(pages[k], path, transparent);
        cairo_surface_destroy(pages[k]);
        pages[k] = nullptr;
        if (!written) Fail("cannot write " + path);
    }
    // A page left from an earlier drawing with more pages would be packaged
    // and installed for nothing.
    for (int k = static_cast<int>(pages.size());; ++k) {
        // With two pages written, the search starts at `-3.png` and stops at the first name that
        // does not exist.
        const std::filesystem::path stale = dir + "/" + PageFileName(atlas.name, k);
        if (!std::filesystem::exists(stale)) break;
        std::filesystem::remove(stale);
    }
}

std::string ManifestJson(const std::vector<Atlas>& atlases,
                         const std::vector<AtlasLayout>& layouts) {
    std::ostringstream out;
    // The game knows each page as an atlas of its own: "atlas" indexes the
    // pages of every atlas in turn.
    out << "{\n  \"scale\": 2,\n  \"atlases\": [";
    // The manifest number of each atlas's page 0. If the first atlas has 3 pages, the second
    // starts at 3, and a sprite on its page 1 is written with "atlas" 4.
    std::vector<int> firstPage;
    int pages = 0;
    for (std::size_t a = 0; a < atlases.size(); ++a) {
        firstPage.push_back(pages);
        for (std::size_t k = 0; k < layouts[a].pages.size(); ++k, ++pages)
            out << (pages ? ", " : "") << '"' << PageFileName(atlases[a].name, static_cast<int>(k))
                << '"';
    }
    out << "],\n  \"sprites\": {\n";

    // Shared by all atlases, since every sprite is a key of the one "sprites" object and must be
    // unique across them.
    std::map<std::string, bool> seen;
    bool first = true;
    for (std::size_t a = 0; a < atlases.size(); ++a) {
        for (std::size_t i = 0; i < atlases[a].sprites.size(); ++i) {
            const Sprite& s = atlases[a].sprites[i];
            const Placement& p = layouts[a].places[i];
            if (!ValidName(s.name)) Fail("bad sprite name: " + s.name);
            if (seen[s.name]) Fail("sprite named twice: " + s.name);
            seen[s.name] = true;
            // Position and size are in page pixels; dividing "w" and "h" by "scale" gives back the
            // natural size.
            out << (first ? "" : ",\n") << "    \"" << s.name
                << "\": {\"atlas\": " << firstPage[a] + p.page << ", \"x\": " << p.x
                << ", \"y\": " << p.y << ", \"w\": " << p.w << ", \"h\": " << p.h
                << ", \"scale\": " << s.scale << "}";
            first = false;
        }
    }
    out << "\n  }\n}\n";
    return out.str();
}

}  // namespace tp::art
