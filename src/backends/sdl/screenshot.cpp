// Off-screen drawing with SDL's software renderer on a plain surface: needs no
// video driver, window or display.
#include "backends/sdl/screenshot.h"

#include <utility>

#include "backends/sdl/png_writer.h"
#include "backends/sdl/tree_renderer.h"

namespace tp {

ScreenshotCamera::ScreenshotCamera(const SpriteCatalogue* sprites, std::string assetsDir)
    : m_sprites(sprites), m_assetsDir(std::move(assetsDir)) {}

// The header only declares TreeRenderer, so the destructor stands here, where the type is
// complete. The tree's textures need a live renderer, so it goes first; the members left then go
// in reverse order, the renderer before the surface it draws into.
ScreenshotCamera::~ScreenshotCamera() {
    m_tree.reset();
}

// Nothing returned means success. A failure leaves m_tree empty, so the next call starts over even
// at the same size.
std::optional<Error> ScreenshotCamera::PrepareFor(ScreenSize size) {
    if (m_tree && size.width == m_size.width && size.height == m_size.height) return std::nullopt;
    // The old renderer's pictures are released before the new one loads its own.
    m_tree.reset();
    // The software renderer draws into the surface without owning it, so it must go before the
    // surface is replaced.
    m_renderer.reset();
    m_surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!m_surface) return Error{std::string("cannot make the picture: ") + SDL_GetError()};
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer) return Error{std::string("cannot draw the picture: ") + SDL_GetError()};
    m_tree = std::make_unique<TreeRenderer>(m_renderer.get(), m_sprites, m_assetsDir);
    m_tree->DrawStills();
    m_size = size;
    return std::nullopt;
}

Result<void> ScreenshotCamera::Save(const Element& canvas, const CanvasMapping& mapping,
                                    const std::string& pngPath) {
    const ScreenSize size = mapping.screen;
    if (size.width <= 0 || size.height <= 0)
        return Error{"the screen has no size to take a picture of"};
    if (std::optional<Error> error = PrepareFor(size)) return *error;
    // The surface still holds the last picture, which would show wherever the new tree draws
    // nothing.
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());
    m_tree->Draw(canvas, mapping);
    // SDL may still hold queued draw commands; they must reach the surface before its pixels are
    // read.
    SDL_RenderFlush(m_renderer.get());
    if (std::optional<Error> error = WriteRgbPng(*m_surface, pngPath)) return *error;
    return {};
}

Result<void> SaveScreenshot(const Element& canvas, const CanvasMapping& mapping,
                            const SpriteCatalogue* sprites, const std::string& assetsDir,
                            const std::string& pngPath) {
    ScreenshotCamera camera(sprites, assetsDir);
    return camera.Save(canvas, mapping, pngPath);
}

}  // namespace tp
