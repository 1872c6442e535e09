// Start-up's choice of preferences store, so that a bad file costs the player
// their saved progress for one run, never the game.
#include "platform/store/open_preferences.h"

#include "platform/store/memory_prefs.h"
#include "platform/store/sqlite_prefs.h"

namespace tp {

OpenedPreferences OpenPreferences(const std::string& path, SqliteJournal journal) {
    if (path == ":memory:") return {std::make_unique<MemoryPrefs>(), ""};
    Result<std::unique_ptr<SqlitePrefs>> opened = SqlitePrefs::Open(path, journal);
    if (opened) return {opened.Take(), ""};
    return {std::make_unique<MemoryPrefs>(),
            opened.Failure().message + " Progress will not be saved in this run."};
}

}  // namespace tp
