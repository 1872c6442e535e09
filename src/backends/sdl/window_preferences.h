// The store the window's game keeps its progress in: on a desktop the file in
// the player's data folder, in a web page the file on the page's lasting
// storage (IndexedDB), copied there after every committed change. The back end
// is linked with one of window_preferences_desktop.cpp and
// window_preferences_browser.cpp.
#pragma once

#include <string>

#include "platform/store/open_preferences.h"

namespace tp {

// `requested` is the --prefs path; empty for the platform's own place. A store
// that cannot be used gives the memory store and a warning for the player.
OpenedPreferences OpenWindowPreferences(const std::string& requested);

}  // namespace tp
