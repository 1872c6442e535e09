// Pictures of the screen in memory, for checking pixels: a PNG read back, and
// the element tree (or a part of it) drawn by the game's own renderer into a
// software surface over a background of the test's choosing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.h"
#include "platform/result.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;
class SpriteCatalogue;
class TreeRenderer;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The largest difference of one channel.
int ColourDistance(Rgb a, Rgb b);

// A rectangle of whole pixels, origin top left; empty when w or h is 0.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox Intersection(PixelBox a, PixelBox b);
bool Contains(PixelBox outer, PixelBox inner, int tolerance);
std::string Describe(PixelBox box);  // "(x, y) w × h"

// Pixels of the screen, and possibly of a margin around it: pixel (0, 0) is
// the screen's top left, the margin's pixels have negative coordinates or
// coordinates past the screen's size.
class Picture {
public:
    Picture() = default;
    // Rows of 0xRRGGBB values, top row first; the first is pixel (-margin, -margin).
    Picture(int width, int height, int margin, std::vector<std::uint32_t> pixels)
        : m_width(width), m_height(height), m_margin(margin), m_pixels(std::move(pixels)) {}

    int Width() const { return m_width - 2 * m_margin; }  // of the screen
    int Height() const { return m_height - 2 * m_margin; }
    int Margin() const { return m_margin; }
    // Everything the picture holds, margin included.
    PixelBox Extent() const { return {-m_margin, -m_margin, m_width, m_height}; }
    bool Inside(int x, int y) const {
        return x >= -m_margin && y >= -m_margin && x < m_width - m_margin &&
               y < m_height - m_margin;
    }
    Rgb At(int x, int y) const {
        const std::size_t index = static_cast<std::size_t>(y + m_margin) * m_width + (x + m_margin);
        const std::uint32_t p = m_pixels[index];
        return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
                static_cast<int>(p & 0xff)};
    }

private:
    int m_width = 0;  // margin included
    int m_height = 0;
    int m_margin = 0;
    std::vector<std::uint32_t> m_pixels;
};

Result<Picture> LoadPng(const std::string& path);

// Draws with one software renderer (and its texture caches) for a screen of
// one size, so that many pictures of the same screen cost little. A margin
// shows what is drawn past the screen's edges; the pictures with one may
// differ from those without by a pixel's rounding at the edges of things.
class OffscreenPainter {
public:
    OffscreenPainter(ScreenSize size, const SpriteCatalogue* sprites, const std::string& assetsDir,
                     int margin = 0);
    ~OffscreenPainter();
    OffscreenPainter(const OffscreenPainter&) = delete;
    OffscreenPainter& operator=(const OffscreenPainter&) = delete;

    bool Ready() const { return m_tree != nullptr; }
    int Margin() const { return m_margin; }
    // The tree from `root` (which may be an inner element: it keeps its place
    // and the opacity of the groups above it) over a plain background.
    Picture Draw(const Element& root, const CanvasMapping& mapping, Rgb background);

private:
    int m_margin;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    std::unique_ptr<TreeRenderer> m_tree;
};

}  // namespace tp
