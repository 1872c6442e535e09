// The SDL2 front end: the game in a real window, played with mouse or touch,
// with sound. The app hands in a factory that builds the game on the platform
// the window provides; the window runs it until the player quits.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/screen.h"

namespace tp {

struct WindowOptions {
    std::string prefsPath;  // empty: prefs.sqlite3 in the user data folder
    ScreenSize size{0, 0};  // 0 × 0: the last size, or a phone's shape
    bool fullscreen = false;
    bool noAds = false;
    // Holds sprites.json, the atlases, fonts/ and sounds/. Empty: assets/
    // beside the executable, else the build's own.
    std::string assetsDirectory;
    std::string dataDirectory = "data";  // holds scenes/
};

// The game as the window keeps it: an object of the app's own type, owned
// through this handle. The window releases it before the platform it was built
// on: when the game asks to be rebuilt from its first screen (and a fresh
// platform is made for the next one), and when the window closes.
using GameHandle = std::shared_ptr<void>;
// Builds the game on the platform. An Error (a screen definition that cannot
// be loaded, ...) ends the run with the message.
using GameFactory = std::function<Result<GameHandle>(Platform& platform)>;

// The assets folder to use: `requested` when given, else assets/ beside the
// executable when it holds sprites.json (an installed game, or the build tree,
// whose executable sits at its top), else the assets of the build this was
// compiled in. The headless driver's screenshots read their pictures from it.
std::string FindAssetsDirectory(const std::string& requested = {});

// Opens the window and runs the game until the player quits. Without a factory
// the window shows an empty canvas. Returns the process exit status.
int RunWindow(const WindowOptions& options, const GameFactory& makeGame = {});

}  // namespace tp
