// The window's sizes and the letterboxed game screen.
#include "backends/sdl/window_geometry.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

// A locked shape keeps 9:16, or 16:9 for landscape, as large as fits the drawable, centred, with
// fractions cut off. For 1600x900 in portrait, 900 * 9 / 16 = 506.25 gives the width 506, and
// (1600 - 506) / 2 the left edge 547. Auto fills the whole drawable.
TEST(WindowGeometryTest, LockedShapeIsLetterboxedInAWindowOfTheOtherShape) {
    using enum OrientationLock;
    const struct {
        ScreenSize drawable;
        OrientationLock lock;
        // Left, top, width and height in pixels; an empty drawable must give an empty rectangle.
        PixelRect expected;
    } cases[] = {
        {{1600, 900}, Auto, {0, 0, 1600, 900}},
        {{900, 1600}, Portrait, {0, 0, 900, 1600}},
        {{1600, 900}, Portrait, {547, 0, 506, 900}},  // a phone's strip, centred
        {{1000, 1000}, Portrait, {219, 0, 562, 1000}},
        {{1600, 900}, LandscapeLeft, {0, 0, 1600, 900}},
        {{900, 1600}, LandscapeLeft, {0, 547, 900, 506}},
        {{0, 0}, Portrait, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameViewport(c.drawable, c.lock), c.expected)
            << c.drawable.width << "x" << c.drawable.height << " " << OrientationLockName(c.lock);
}

TEST(WindowGeometryTest, WindowOpensAtTheRequestedTheRememberedOrAPhonesSize) {
    const ScreenSize desktop{1920, 1050};
    const ScreenSize phone = PhoneShapedWindow(desktop);
    // Nine tenths of the desktop's height, 1050 * 0.9 = 945, then 945 * 9 / 16 = 531.56 cut to
    // 531.
    EXPECT_EQ(phone, (ScreenSize{531, 945}));
    EXPECT_LT(phone.width, phone.height);

    using enum OrientationLock;
    // An explicit request wins over both the remembered size and the lock.
    EXPECT_EQ(ChooseWindowSize({700, 500}, ScreenSize{1200, 800}, Portrait, desktop),
              (ScreenSize{700, 500}));
    EXPECT_EQ(ChooseWindowSize({}, ScreenSize{1200, 800}, Auto, desktop), (ScreenSize{1200, 800}));
    // The portrait lock sets the remembered landscape size aside.
    EXPECT_EQ(ChooseWindowSize({}, ScreenSize{1200, 800}, Portrait, desktop), phone);
    EXPECT_EQ(ChooseWindowSize({}, std::nullopt, Auto, desktop), phone);
    // Remembered on a larger desktop than this one.
    EXPECT_EQ(ChooseWindowSize({}, ScreenSize{3000, 2000}, Auto, desktop), desktop);
    // A narrow desktop gives a phone that fits its width.
    EXPECT_LE(PhoneShapedWindow({400, 1000}).width, 400);
}

TEST(WindowGeometryTest, RememberedSizeReadsBackAndRejectsNonsense) {
    EXPECT_EQ(ParseWindowSize(FormatWindowSize({640, 1136})), (ScreenSize{640, 1136}));
    // Each string breaks the width*height form or the accepted range: 10*10 is well formed but too
    // small, 99999*1136 too wide.
    for (const char* bad : {"", "640", "640*", "*1136", "640x1136", "-640*1136", "640*1136*2",
                            "0*0", "10*10", "99999*1136", " 640*1136", "640.5*1136"})
        EXPECT_FALSE(ParseWindowSize(bad)) << '"' << bad << '"';
}

TEST(WindowGeometryTest, OrientationLockNamesReadBack) {
    for (const OrientationLock lock :
         {OrientationLock::Portrait, OrientationLock::LandscapeLeft, OrientationLock::Auto})
        EXPECT_EQ(ParseOrientationLock(OrientationLockName(lock)), lock);
    // Unknown and empty names fall back to Auto instead of failing.
    EXPECT_EQ(ParseOrientationLock("sideways"), OrientationLock::Auto);
    EXPECT_EQ(ParseOrientationLock(""), OrientationLock::Auto);
}

}  // namespace
}  // namespace tp
