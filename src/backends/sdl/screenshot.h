// Pictures of the game without a display: the element tree drawn by the same
// renderer as the window into a surface in memory, saved as a PNG. The headless
// driver takes its screenshots this way.
#pragma once

#include <string>

#include "platform/result.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;
class SpriteCatalogue;

// Draws `canvas` as a screen of mapping.screen pixels (over black) and writes
// it to `pngPath`. `sprites` may be null: only plain rectangles and texts are
// drawn then. Reads the atlases and fonts from `assetsDir`.
Result<bool> SaveScreenshot(const Element& canvas, const CanvasMapping& mapping,
                            const SpriteCatalogue* sprites, const std::string& assetsDir,
                            const std::string& pngPath);

}  // namespace tp
