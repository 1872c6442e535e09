// The SDL2 front end: the game in a real window, played with mouse or touch.
#pragma once

#include <string>

#include "platform/screen.h"

namespace tp {

struct WindowOptions {
    std::string prefsPath;   // empty: prefs.sqlite3 in the user data folder
    ScreenSize size{0, 0};   // 0 × 0: a phone's shape, as large as fits
    bool fullscreen = false;
    bool noAds = false;
};

// Opens the window and runs the game until the player quits. Returns the
// process exit status.
int RunWindow(const WindowOptions& options);

}  // namespace tp
