// The window's shape and where the game's screen sits in it: the size a new
// window opens at, the size it remembers between runs, and on a desktop the
// strip of a phone's shape that a portrait (or landscape) lock shows in a window
// of the other shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace tp {

// A rectangle in output pixels, origin top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The part of the drawable area that is the game's screen. A lock that the
// window's shape already satisfies (and Auto) gives the whole area; otherwise
// the largest strip of a phone's 9 : 16 shape, centred, so that the game sees
// the shape it locked to and the rest stays dark.
PixelRect GameViewport(ScreenSize drawable, OrientationLock lock);

// A phone's portrait shape, as large as fits in the usable desktop area.
ScreenSize PhoneShapedWindow(ScreenSize usableDesktop);

// The size the window opens at: the one asked for on the command line, else a
// phone's shape on a portrait lock or with nothing remembered, else the
// remembered size. Never larger than the desktop, never too small to use.
ScreenSize ChooseWindowSize(ScreenSize requested, std::optional<ScreenSize> remembered,
                            OrientationLock lastLock, ScreenSize usableDesktop);

// The remembered window size as it is stored, "WIDTH*HEIGHT"; a malformed or
// absurd value reads as nothing remembered.
std::string FormatWindowSize(ScreenSize size);
std::optional<ScreenSize> ParseWindowSize(std::string_view text);

// The inverse of OrientationLockName; anything else reads as Auto.
OrientationLock ParseOrientationLock(std::string_view name);

}  // namespace tp
