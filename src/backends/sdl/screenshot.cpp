// Off-screen drawing with SDL's software renderer on a plain surface: needs no
// video driver, window or display.
#include "backends/sdl/screenshot.h"

#include <SDL_image.h>

#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/tree_renderer.h"

namespace tp {

// Checks the size, makes a surface in memory, draws the tree into it and saves it as a PNG. The
// software renderer paints straight into the surface, so no pixels have to be read back before
// saving. A size without pixels, or a surface, renderer or file that cannot be made, ends the work
// early with an Error.
Result<bool> SaveScreenshot(const Element& canvas, const CanvasMapping& mapping,
                            const SpriteCatalogue* sprites, const std::string& assetsDir,
                            const std::string& pngPath) {
    const ScreenSize size = mapping.screen;
    if (size.width <= 0 || size.height <= 0)
        return Error{"the screen has no size to take a picture of"};
    // Declared before the renderer so that it is destroyed after it, since the renderer draws into
    // its memory.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return Error{std::string("cannot make the picture: ") + SDL_GetError()};
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return Error{std::string("cannot draw the picture: ") + SDL_GetError()};
    {
        // The renderer's textures go before the renderer.
        TreeRenderer tree(renderer.get(), sprites, assetsDir);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        tree.Draw(canvas, mapping);
        // SDL may queue draw commands; they must reach the surface before it is saved.
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0)
        return Error{"cannot write " + pngPath + ": " + IMG_GetError()};
    return true;
}

}  // namespace tp
