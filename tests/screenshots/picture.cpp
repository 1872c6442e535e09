// Surfaces copied into plain pixel arrays, so that the checks read pixels
// without caring about SDL's formats.
#include "picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "backends/sdl/tree_renderer.h"

namespace tp {
namespace {

// Every pixel of `surface` as 0xRRGGBB, whatever its format.
Picture FromSurface(SDL_Surface* surface, int margin) {
    // Owns the converted surface when one is made; the caller's surface is only borrowed and is
    // not freed here.
    SurfacePtr copy;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGB888) {
        copy.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0));
        // A picture of width 0 stands for failure, which LoadPng turns into an error.
        if (!copy) return {};
        converted = copy.get();
    }
    const int width = converted->w, height = converted->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed four times the width, so rows are copied one at a
        // time.
        const auto* row = static_cast<const Uint8*>(converted->pixels) + y * converted->pitch;
        std::memcpy(&pixels[static_cast<std::size_t>(y) * width], row,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    // The format leaves the top byte unused and its content open; cleared, equal colours compare
    // equal.
    for (std::uint32_t& p : pixels) p &= 0xffffff;
    return Picture(width, height, margin, std::move(pixels));
}

}  // namespace

int ColourDistance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Right and bottom are exclusive, so boxes that only touch share nothing: x 0 to 4 and x 4 to 8
// give right = x = 4, and the empty box is returned.
PixelBox Intersection(PixelBox a, PixelBox b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= x || bottom <= y) return {};
    return {x, y, right - x, bottom - y};
}

// The tolerance applies to each side: with 1, an outer span of 0 to 10 still holds an inner one of
// -1 to 11.
bool Contains(PixelBox outer, PixelBox inner, int tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.Right() <= outer.Right() + tolerance &&
           inner.Bottom() <= outer.Bottom() + tolerance;
}

std::string Describe(PixelBox box) {
    return "(" + std::to_string(box.x) + ", " + std::to_string(box.y) + ") " +
           std::to_string(box.w) + " x " + std::to_string(box.h);
}

Result<Picture> LoadPng(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) return Error{"cannot read " + path + ": " + IMG_GetError()};
    Picture picture = FromSurface(surface.get(), 0);
    if (picture.Width() == 0) return Error{"cannot convert " + path + ": " + SDL_GetError()};
    return picture;
}

OffscreenPainter::OffscreenPainter(ScreenSize size, const SpriteCatalogue* sprites,
                                   const std::string& assetsDir, int margin)
    : m_margin(margin) {
    // Each early return leaves m_tree null, which Ready() reports; Draw() uses the tree unchecked,
    // so ask first. A 100 x 50 screen with margin 10 gets a 120 x 70 surface.
    m_surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, size.width + 2 * margin, size.height + 2 * margin, 32, SDL_PIXELFORMAT_RGB888));
    if (!m_surface) return;
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer) return;
    m_tree = std::make_unique<TreeRenderer>(m_renderer.get(), sprites, assetsDir);
}

// The renderer's textures go before the renderer.
OffscreenPainter::~OffscreenPainter() {
    // TreeRenderer is complete only in this file, so its owner has to be destroyed here and not in
    // the header.
    m_tree.reset();
}

Picture OffscreenPainter::Draw(const Element& root, const CanvasMapping& mapping, Rgb background) {
    SDL_Renderer* renderer = m_renderer.get();
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(background.r),
                           static_cast<Uint8>(background.g), static_cast<Uint8>(background.b), 255);
    // Clears the margin too, so nothing of the previous picture remains.
    SDL_RenderClear(renderer);
    // The same scale on a screen larger by the margin all round: the picture
    // moves by the margin and what lies past the edges shows.
    CanvasMapping padded = mapping;
    padded.screen = {mapping.screen.width + 2 * m_margin, mapping.screen.height + 2 * m_margin};
    m_tree->Draw(root, padded);
    // SDL may hold drawing commands back in a batch; the surface is read directly, so they must be
    // carried out first.
    SDL_RenderFlush(renderer);
    // The pixels are copied, so the next Draw() leaves earlier pictures as they were.
    return FromSurface(m_surface.get(), m_margin);
}

}  // namespace tp
