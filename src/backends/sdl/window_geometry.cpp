// Window sizes and the letterboxed game screen, as plain arithmetic so that
// they are tested without a display.
#include "backends/sdl/window_geometry.h"

#include <algorithm>
#include <charconv>

namespace tp {
namespace {

constexpr int kPhoneWide = 9;
constexpr int kPhoneTall = 16;
// Both limits are inclusive for a stored side; the smaller one is also the floor when a remembered
// size is fitted to the desktop.
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: "800px" stops early and is refused, and a number too big for
    // an int comes back as an error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    if (value < kSmallestSide || value > kLargestSide) return std::nullopt;
    return value;
}

ScreenSize FitDesktop(ScreenSize size, ScreenSize desktop) {
    // UsableDesktop gives 0 by 0 when SDL cannot tell, and the size then passes unchanged.
    if (desktop.width <= 0 || desktop.height <= 0) return size;
    // std::clamp needs its low bound no higher than its high one, so on a desktop 200 wide both
    // become 200.
    return {std::clamp(size.width, std::min(kSmallestSide, desktop.width), desktop.width),
            std::clamp(size.height, std::min(kSmallestSide, desktop.height), desktop.height)};
}

}  // namespace

// The strip is the one every back end shows (LockedShape), centred.
PixelRect GameViewport(ScreenSize drawable, OrientationLock lock) {
    const ScreenSize shown = LockedShape(drawable, lock);
    return {(drawable.width - shown.width) / 2, (drawable.height - shown.height) / 2, shown.width,
            shown.height};
}

ScreenSize PhoneShapedWindow(ScreenSize usableDesktop) {
    if (usableDesktop.width <= 0 || usableDesktop.height <= 0) return {450, 800};
    // A little short of the full height, so the window's frame fits too.
    int height = usableDesktop.height * 9 / 10;
    // A usable 1920 by 1040 gives height 936 and width 526, rounded down.
    int width = height * kPhoneWide / kPhoneTall;
    // On a narrow desktop the width decides instead: 400 by 1040 gives 400 by 711.
    if (width > usableDesktop.width) {
        width = usableDesktop.width;
        height = width * kPhoneTall / kPhoneWide;
    }
    return {width, height};
}

ScreenSize ChooseWindowSize(ScreenSize requested, std::optional<ScreenSize> remembered,
                            OrientationLock lastLock, ScreenSize usableDesktop) {
    if (requested.width > 0 && requested.height > 0) return requested;
    // A portrait lock passes over the remembered size even when there is one.
    if (lastLock == OrientationLock::Portrait || !remembered)
        return PhoneShapedWindow(usableDesktop);
    return FitDesktop(*remembered, usableDesktop);
}

std::string FormatWindowSize(ScreenSize size) {
    return std::to_string(size.width) + "*" + std::to_string(size.height);
}

std::optional<ScreenSize> ParseWindowSize(std::string_view text) {
    const size_t star = text.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, star));
    // A second star ends up in this part, so ParseSide refuses "800*600*2".
    const auto height = ParseSide(text.substr(star + 1));
    if (!width || !height) return std::nullopt;
    return ScreenSize{*width, *height};
}

OrientationLock ParseOrientationLock(std::string_view name) {
    // Comparing with OrientationLockName keeps reading in step with what RememberWindow stores.
    for (const OrientationLock lock : {OrientationLock::Portrait, OrientationLock::LandscapeLeft})
        if (OrientationLockName(lock) == name) return lock;
    return OrientationLock::Auto;
}

}  // namespace tp
