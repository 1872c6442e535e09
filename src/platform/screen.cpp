// The orientation locks' names, as the screen definitions and the driver write them.
#include "platform/screen.h"

#include <algorithm>

namespace tp {
namespace {

// Cuts a display down to the strip an orientation lock allows and gives each lock its text name.
// The two constants are the strip's short and long sides.
constexpr int kPhoneWide = 9;
constexpr int kPhoneTall = 16;

}  // namespace

ScreenSize LockedShape(ScreenSize display, OrientationLock lock) {
    // A square display counts as unsuited to either lock. Integer division rounds down: 1920 x
    // 1080 locked to portrait gives 1080 * 9 / 16 = 607, so 607 x 1080.
    if (lock == OrientationLock::Portrait && display.width >= display.height)
        return {std::min(display.width, display.height * kPhoneWide / kPhoneTall), display.height};
    if (lock == OrientationLock::LandscapeLeft && display.height >= display.width)
        return {display.width, std::min(display.height, display.width * kPhoneWide / kPhoneTall)};
    return display;
}

std::string_view OrientationLockName(OrientationLock lock) {
    switch (lock) {
        case OrientationLock::Portrait:
            return "portrait";
        case OrientationLock::LandscapeLeft:
            return "landscape";
        case OrientationLock::Auto:
            return "auto";
    }
    return "auto";
}

}  // namespace tp
