// Off-screen screenshots: a PNG of the screen's size with the tree drawn in it.
#include "backends/sdl/screenshot.h"

#include <gtest/gtest.h>

#include "platform/ui/element.h"
#include "sdl_test_support.h"

namespace tp {
namespace {

TEST(ScreenshotTest, WritesAPngOfTheScreensSizeWithTheTreeInIt) {
    testing::ScratchFolder folder;
    Element canvas("Canvas");
    const CanvasMapping mapping({180, 320}, kPortraitReference);
    FitRoot(canvas, mapping);
    // A plain colour needs no sprite, which is why the catalogue passed below may be null.
    Element& panel = canvas.AddChild("Panel");
    panel.sizeDelta = {400, 400};
    panel.image.emplace().color = {0, 0, 1, 1};

    const std::string path = folder.File("shot.png");
    const auto saved = SaveScreenshot(canvas, mapping, nullptr, folder.Path(), path);
    ASSERT_TRUE(saved) << saved.Failure().message;
    SurfacePtr picture(IMG_Load(path.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 180);
    EXPECT_EQ(picture->h, 320);
    // (90, 160) is the middle of the 180 × 320 picture, where the centred panel lies. (5, 5) is in
    // the corner outside it and must show the black background.
    EXPECT_EQ(testing::PixelOf(picture.get(), 90, 160), (testing::Rgb{0, 0, 255}));
    EXPECT_EQ(testing::PixelOf(picture.get(), 5, 5), (testing::Rgb{0, 0, 0}));
}

TEST(ScreenshotTest, FailuresAreReportedNotHidden) {
    testing::ScratchFolder folder;
    Element canvas("Canvas");
    const auto unwritable = SaveScreenshot(canvas, CanvasMapping({100, 100}, kPortraitReference),
                                           nullptr, folder.Path(), folder.File("no/such/shot.png"));
    ASSERT_FALSE(unwritable);
    EXPECT_NE(unwritable.Failure().message.find("shot.png"), std::string::npos);

    // Here the path itself can be written, so the refusal must come from the screen of 0 × 0
    // pixels.
    const auto sizeless = SaveScreenshot(canvas, CanvasMapping({0, 0}, kPortraitReference), nullptr,
                                         folder.Path(), folder.File("shot.png"));
    EXPECT_FALSE(sizeless);
}

}  // namespace
}  // namespace tp
