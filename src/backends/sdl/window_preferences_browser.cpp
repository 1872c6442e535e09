// The preferences of the game in a web page. The page reads its lasting
// storage (IndexedDB) into memory at /save before the game starts (page/pre.js);
// the store here tells the page after each committed change, and the page
// copies the file back to IndexedDB while this window owns it.
#include <emscripten.h>

#include <memory>

#include "backends/sdl/window_preferences.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/synced_prefs.h"

namespace tp {
namespace {

constexpr const char* kPagePrefsPath = "/save/prefs.sqlite3";

// Why the page's storage cannot keep anything ("" when it can), as the page
// found out while loading it: no IndexedDB (some private windows), a refused
// or failed read.
// clang-format off
EM_JS(void, PageStorageProblem, (char* buffer, int size), {
    stringToUTF8(Module["threepeaksStorageProblem"] || "", buffer, size);
});

EM_JS(void, SaveToPageStorage, (), {
    if (Module["threepeaksSave"]) Module["threepeaksSave"]();
});
// clang-format on

std::string StorageProblem() {
    char text[512] = {};
    PageStorageProblem(text, sizeof text);
    return text;
}

OpenedPreferences OpenPagePreferences(const std::string& path) {
    if (const std::string problem = StorageProblem(); !problem.empty())
        return {std::make_unique<MemoryPrefs>(),
                problem + " Progress will not be saved in this run."};
    OpenedPreferences opened = OpenPreferences(path, SqliteJournal::Rollback);
    if (opened.warning.empty())
        opened.prefs =
            std::make_unique<SyncedPrefs>(std::move(opened.prefs), [] { SaveToPageStorage(); });
    return opened;
}

}  // namespace

// A store that cannot keep anything is told by the game's own notice, as on
// the desktop; the page's line is left for a copy to IndexedDB that fails later.
OpenedPreferences OpenWindowPreferences(const std::string& requested) {
    return OpenPagePreferences(requested.empty() ? kPagePrefsPath : requested);
}

}  // namespace tp
