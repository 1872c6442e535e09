// How the canvas, laid out in units of a reference resolution, covers the
// screen: the scale from canvas units to pixels and the conversions between
// screen pixels (origin top left, y down) and world space (origin at the canvas
// centre, y up).
#pragma once

#include "platform/geometry.h"
#include "platform/screen.h"

namespace tp {

class Element;

inline constexpr Vec2 kPortraitReference{800, 1280};
inline constexpr Vec2 kLandscapeReference{1280, 800};

struct CanvasMapping {
    ScreenSize screen;
    Vec2 reference = kPortraitReference;
    float pixelsPerUnit = 1;
    // At least the reference size in both directions, and the screen's shape:
    // the canvas covers the whole screen.
    Vec2 canvasSize = kPortraitReference;

    CanvasMapping() = default;
    // A screen of no size (a minimised window) keeps the reference canvas at one
    // pixel per unit, so that nothing laid out on it collapses.
    CanvasMapping(ScreenSize screenSize, Vec2 referenceResolution);
    // The game's screen of `screenSize` centred in a larger display: pixels
    // count on the display (`screen` is its size), the canvas covers the
    // game's screen alone.
    CanvasMapping(ScreenSize screenSize, Vec2 referenceResolution, ScreenSize display);

    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // A world rectangle in screen pixels: x and y are its top-left corner.
    Rect WorldRectToScreen(Rect world) const;
};

// Sizes the canvas root to the mapping's canvas.
void FitRoot(Element& root, const CanvasMapping& mapping);

}  // namespace tp
