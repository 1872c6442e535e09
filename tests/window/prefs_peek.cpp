// Reads one key of a game's preferences store without starting a game, so
// that a test can watch the store while the game runs in its window.
//   prefs_peek FILE KEY   prints the value and exits 0; exits 1 when the key
//                         is missing, 2 when the store cannot be read.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: prefs_peek FILE KEY\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prefs_peek: %s\n", db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return 2;
    }
    // The game may be writing a deal at this moment.
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* select = nullptr;
    int status = 2;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(select, 1, argv[2], -1, SQLITE_STATIC);
        const int step = sqlite3_step(select);
        if (step == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(select, 0);
            std::printf("%s\n", text ? reinterpret_cast<const char*>(text) : "");
            status = 0;
        } else if (step == SQLITE_DONE) {
            status = 1;
        }
    }
    if (status == 2) std::fprintf(stderr, "prefs_peek: %s\n", sqlite3_errmsg(db));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return status;
}
