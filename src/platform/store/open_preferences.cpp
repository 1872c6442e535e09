// Start-up's choice of preferences store, so that a bad file costs the player
// their saved progress for one run, never the game, and two games never write
// one file.
#include "platform/store/open_preferences.h"

#include "platform/store/memory_prefs.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/store/store_file.h"

namespace tp {
namespace {

std::string HeldElsewhereText(const std::string& path, long holder) {
    std::string text = "The game is already running on the preferences file '" + path + "'";
    if (holder > 0) text += " (process " + std::to_string(holder) + ")";
    return text + ".";
}

}  // namespace

OpenedPreferences OpenPreferences(const std::string& path, SqliteJournal journal) {
    if (path == ":memory:") return {std::make_unique<MemoryPrefs>(), "", {}, ""};
    // One lock for every path that leads to the file.
    StoreLock lock = StoreLock::Take(FinalPath(path));
    if (lock.HeldElsewhere()) {
        const std::string text = HeldElsewhereText(path, lock.Holder());
        return {std::make_unique<MemoryPrefs>(), text + " Progress will not be saved in this run.",
                std::move(lock), text};
    }
    Result<std::unique_ptr<SqlitePrefs>> opened = SqlitePrefs::Open(path, journal);
    if (opened) return {opened.Take(), "", std::move(lock), ""};
    return {std::make_unique<MemoryPrefs>(),
            opened.Failure().message + " Progress will not be saved in this run.", std::move(lock),
            ""};
}

}  // namespace tp
