// The preferences of the game in a desktop window.
#include <SDL.h>

#include "backends/sdl/window_preferences.h"

namespace tp {
namespace {

// prefs.sqlite3 in the per-user folder SDL picks for this game.
std::string DefaultPrefsPath() {
    char* folder = SDL_GetPrefPath("threepeaks", "ThreePeaks");
    if (!folder) return "prefs.sqlite3";
    std::string path = std::string(folder) + "prefs.sqlite3";
    SDL_free(folder);
    return path;
}

}  // namespace

OpenedPreferences OpenWindowPreferences(const std::string& requested) {
    return OpenPreferences(requested.empty() ? DefaultPrefsPath() : requested);
}

}  // namespace tp
