// Opens the game's preferences at start-up: the file on disk when it can be
// used, the memory store and a warning for the player when it can't.
#pragma once

#include "platform/prefs.h"
#include "platform/store/sqlite_prefs.h"

#include <memory>
#include <string>

namespace tp {

struct OpenedPreferences {
    std::unique_ptr<Preferences> prefs;  // never null
    std::string warning;                 // empty when progress will be saved
};

// ":memory:" asks for the memory store on purpose, so it gives no warning.
OpenedPreferences OpenPreferences(const std::string& path,
                                  SqliteJournal journal = SqliteJournal::WriteAhead);

}  // namespace tp
