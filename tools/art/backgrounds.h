// Table backgrounds: felt, smooth gradients, a faint damask and wood, always
// dark enough that white cards stand out. Each one is drawn square and has
// no shape a stretch could spoil, so it covers a screen of either orientation.
#pragma once

#include <cairo.h>

namespace tp::art {

inline constexpr int kBackgroundCount = 22;

// Fills the box (0, 0, w, h), in canvas units, with background `background`.
// The thumbnails leave out the fine grain: too small to see, costly to store.
void DrawBackground(cairo_t* cr, int background, double w, double h, bool grain = true);

// The picker's thumbnail of a background, 120 x 168 units, with rounded corners.
void DrawBackgroundThumbnail(cairo_t* cr, int background);

}  // namespace tp::art
