// The scale that makes the canvas cover the screen, and the conversions between
// pixels and canvas units.
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/ui/element.h"

namespace tp {

CanvasMapping::CanvasMapping(ScreenSize screenSize, Vec2 referenceResolution)
    : screen(screenSize), reference(referenceResolution), canvasSize(referenceResolution) {
    const bool degenerate =
        screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0;
    if (degenerate) return;
    const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // The smaller of the two ratios: the reference fits inside the screen, and
    // the canvas grows in the other direction to fill it.
    pixelsPerUnit = std::min(pixels.x / reference.x, pixels.y / reference.y);
    canvasSize = pixels * (1 / pixelsPerUnit);
}

CanvasMapping::CanvasMapping(ScreenSize screenSize, Vec2 referenceResolution, ScreenSize display)
    : CanvasMapping(screenSize, referenceResolution) {
    if (display.width >= screenSize.width && display.height >= screenSize.height) screen = display;
}

Vec2 CanvasMapping::ScreenToWorld(Vec2 pixels) const {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    return {(pixels.x - w / 2) / pixelsPerUnit, (h / 2 - pixels.y) / pixelsPerUnit};
}

Vec2 CanvasMapping::WorldToScreen(Vec2 world) const {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    return {w / 2 + world.x * pixelsPerUnit, h / 2 - world.y * pixelsPerUnit};
}

Rect CanvasMapping::WorldRectToScreen(Rect world) const {
    const Vec2 topLeft = WorldToScreen({world.x, world.y + world.h});
    return {topLeft.x, topLeft.y, world.w * pixelsPerUnit, world.h * pixelsPerUnit};
}

void FitRoot(Element& root, const CanvasMapping& mapping) {
    root.sizeDelta = mapping.canvasSize;
}

}  // namespace tp
