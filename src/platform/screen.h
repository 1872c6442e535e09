// The device's screen: its size in pixels and the orientation it may take.
#pragma once

#include <string_view>

namespace tp {

enum class OrientationLock { Portrait, LandscapeLeft, Auto };

std::string_view OrientationLockName(OrientationLock lock);  // "portrait", "landscape", "auto"

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The part of a display a game locked to `lock` shows: the whole display when
// its shape already suits the lock (and for Auto), otherwise the largest strip
// of a phone's 9 : 16 shape, centred, the rest left dark.
ScreenSize LockedShape(ScreenSize display, OrientationLock lock);

class Screen {
public:
    virtual ~Screen() = default;
    // The game's screen: the part of the display it shows.
    virtual ScreenSize Size() = 0;
    // The whole display, the game's screen centred in it; a back end that
    // draws only the game's screen gives that.
    virtual ScreenSize DisplaySize() { return Size(); }
    virtual void SetOrientationLock(OrientationLock lock) = 0;
    virtual OrientationLock GetOrientationLock() = 0;
};

}  // namespace tp
