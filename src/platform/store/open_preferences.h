// Opens the game's preferences at start-up: the file on disk when it can be
// used, the memory store and a warning for the player when it can't, and
// nothing at all when another running game holds the file.
#pragma once

#include "platform/prefs.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/store/store_lock.h"

#include <memory>
#include <string>

namespace tp {

struct OpenedPreferences {
    std::unique_ptr<Preferences> prefs;  // never null
    std::string warning;                 // empty when progress will be saved
    // Held for the run, so that a second game on the same file finds it taken.
    StoreLock lock;
    // Set when another running game holds the file: it was not opened, and
    // `prefs` is the memory store. Says so in words for the player; the game
    // that gets it does not start.
    std::string heldElsewhere;
};

// ":memory:" asks for the memory store on purpose, so it gives no warning and
// takes no lock.
OpenedPreferences OpenPreferences(const std::string& path,
                                  SqliteJournal journal = SqliteJournal::WriteAhead);

}  // namespace tp
