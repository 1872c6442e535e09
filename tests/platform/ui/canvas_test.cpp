// The canvas mapping: the scale that makes the canvas cover any screen, and the
// conversions between screen pixels and world space.
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/ui/element.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using test::ExpectNear;

// Builds mappings from a screen size and a reference size and compares their scale, canvas size
// and conversions with numbers worked out by hand. Screen y grows downwards from the top left and
// world y upwards from the centre, so the conversions flip y as well as scale. The last test hands
// a mapping to FitRoot to see the size arrive in an element tree.
struct MappingCase {
    const char* what;
    ScreenSize screen;
    Vec2 reference;
    float pixelsPerUnit;
    Vec2 canvasSize;
};

// The scale is the smaller of the two ratios of screen to reference. For 1080 x 1920 these are
// 1080 / 800 = 1.35 and 1920 / 1280 = 1.5, so 1.35 wins and the canvas is 800 wide and about 1422
// high. A size of zero falls back to scale 1, which keeps the conversions from dividing by zero.
const MappingCase kMappings[] = {
    {"reference screen", {800, 1280}, kPortraitReference, 1, {800, 1280}},
    {"taller phone grows the canvas upward",
     {1080, 1920},
     kPortraitReference,
     1.35f,
     {800, 1920 / 1.35f}},
    {"wide window grows it sideways", {1600, 1280}, kPortraitReference, 1, {1600, 1280}},
    {"small landscape screen", {640, 400}, kLandscapeReference, 0.5f, {1280, 800}},
    {"portrait reference on a landscape screen",
     {1280, 800},
     kPortraitReference,
     0.625f,
     {2048, 1280}},
    {"minimised window keeps the reference", {0, 0}, kPortraitReference, 1, {800, 1280}},
    {"no reference at all", {800, 600}, {0, 0}, 1, {0, 0}},
};

TEST(CanvasMappingTest, CanvasCoversTheScreenAndHoldsTheReference) {
    for (const MappingCase& c : kMappings) {
        SCOPED_TRACE(c.what);
        const CanvasMapping m(c.screen, c.reference);
        EXPECT_NEAR(m.pixelsPerUnit, c.pixelsPerUnit, 1e-5f);
        ExpectNear(m.canvasSize, c.canvasSize, 1e-2f);
        // A screen point survives the round trip through world space.
        ExpectNear(m.WorldToScreen(m.ScreenToWorld({17, 33})), {17, 33});
    }
}

TEST(CanvasMappingTest, ScreenOriginIsTopLeftAndWorldOriginTheCentre) {
    const CanvasMapping m({1080, 1920}, kPortraitReference);
    ExpectNear(m.ScreenToWorld({540, 960}), {0, 0});
    ExpectNear(m.ScreenToWorld({0, 0}), {-400, 960 / 1.35f});
    ExpectNear(m.ScreenToWorld({1080, 1920}), {400, -960 / 1.35f});
    // 100 units are 135 pixels at this scale, added to x and taken from y.
    ExpectNear(m.WorldToScreen({100, 100}), {540 + 135, 960 - 135});

    const CanvasMapping reference({800, 1280}, kPortraitReference);
    // A world rectangle starts at its lower edge and a screen rectangle at its upper one. Here the
    // upper edge is 540 + 100 = 640, half the canvas height, so it lands on screen row 0.
    const Rect topStrip = reference.WorldRectToScreen({-400, 540, 800, 100});
    EXPECT_EQ(topStrip, (Rect{0, 0, 800, 100}));
    const Rect half = m.WorldRectToScreen({0, -100, 200, 100});
    ExpectNear({half.x, half.y}, {540, 960});
    ExpectNear({half.w, half.h}, {270, 135});
}

TEST(CanvasMappingTest, FitRootSizesTheRootToTheCanvas) {
    Element root("Canvas");
    Element& full = root.AddChild("full");
    // Stretched over the whole parent with no size of its own, this child follows the root and
    // shows that the new size reaches the layout below it.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    FitRoot(root, CanvasMapping({1600, 1280}, kPortraitReference));
    ExpectNear(root.Size(), {1600, 1280});
    ExpectNear(full.Size(), {1600, 1280});
}

}  // namespace
}  // namespace tp
