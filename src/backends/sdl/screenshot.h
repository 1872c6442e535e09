// Pictures of the game without a display: the element tree drawn by the same
// renderer as the window into a surface in memory, saved as a PNG. The headless
// driver takes its screenshots this way.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/sdl_handles.h"
#include "platform/result.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;
class SpriteCatalogue;
class TreeRenderer;

// Takes screenshot after screenshot with one renderer, so that the atlases
// are decoded once for a whole session rather than for every picture; a new
// screen size makes a new renderer. `sprites` may be null: only plain
// rectangles and texts are drawn then. Reads the atlases and fonts from
// `assetsDir`.
class ScreenshotCamera {
public:
    ScreenshotCamera(const SpriteCatalogue* sprites, std::string assetsDir);
    ~ScreenshotCamera();
    ScreenshotCamera(const ScreenshotCamera&) = delete;
    ScreenshotCamera& operator=(const ScreenshotCamera&) = delete;

    // Draws `canvas` as a screen of mapping.screen pixels (over black) and
    // writes it to `pngPath`.
    Result<void> Save(const Element& canvas, const CanvasMapping& mapping,
                      const std::string& pngPath);

private:
    std::optional<Error> PrepareFor(ScreenSize size);

    const SpriteCatalogue* m_sprites;
    std::string m_assetsDir;
    ScreenSize m_size{0, 0};
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    // Its textures go before the renderer.
    std::unique_ptr<TreeRenderer> m_tree;
};

// One screenshot with a camera of its own.
Result<void> SaveScreenshot(const Element& canvas, const CanvasMapping& mapping,
                            const SpriteCatalogue* sprites, const std::string& assetsDir,
                            const std::string& pngPath);

}  // namespace tp
