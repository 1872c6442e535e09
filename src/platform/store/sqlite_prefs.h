// The preferences store on disk: one SQLite table of keys and values, every
// set durable when it returns, every group of writes atomic.
#pragma once

#include "platform/prefs.h"
#include "platform/result.h"
#include "platform/store/prefs_value.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tp {

// How the file keeps a group of writes atomic: a write-ahead log beside it
// (fast and durable on a disk), or a rollback journal that exists only while a
// group is written, so that between writes the store is the one file (what a
// browser's storage wants: it copies whole files after every commit).
enum class SqliteJournal { WriteAhead, Rollback };

// The file holds one table, prefs(key TEXT PRIMARY KEY, value), whose values
// keep the SQLite type they were written with: INTEGER for SetInt, TEXT for
// SetString. The file is in WAL mode (or has the rollback journal asked for)
// with synchronous=FULL, so a set outside a group is committed and synced
// before it returns, and a group (BEGIN IMMEDIATE ... COMMIT) reaches the disk
// at once or not at all. Nested groups
// join the outermost one; a rollback anywhere inside rolls the whole group back
// when the outermost group ends.
//
// The write-ahead log is kept to a few hundred kilobytes: it is moved into the
// file every 64 pages and cut back when it starts over.
//
// What is in the file is outside input: a value that is not a 32-bit integer
// (text, a real, a blob, a larger integer) reads as 0 through GetInt. Through
// GetString, text reads as itself, and so do a real and bytes that are
// well-formed UTF-8 (a text another program stored with another type); an
// integer is the int kind and reads as "", as does anything else.
//
// When the disk refuses a write while the game runs (the disk is full, the
// file was removed or made read-only, another program holds the lock):
//  - the first failure of each kind is reported on stderr, so it is never
//    taken silently for success, and the game keeps running;
//  - the value is kept in memory and read back for the rest of the run, so
//    the game sees what it wrote, though the next run will not;
//  - a group that fails part-way is rolled back on disk and kept whole in
//    memory, so the file never holds half a group;
//  - the first failure is also given, once, to TakeFailureNotice for the
//    player;
//  - a file found damaged (or removed) is not written again in this run, so
//    what can still be saved from it is not made worse.
//
// The file is the game's or it is left alone. Open takes a file that is
// empty or new, carries the game's mark (SQLite's application id, which a new
// store is given), or is an older store holding the game's table (it is
// marked then); any other database is refused before anything is written to
// it. A path that is a symbolic link (even one pointing at nothing yet) opens
// the file it leads to. A new file is made readable by its owner only before
// the first write, and so are the journal files SQLite keeps beside it; a
// store of the game's of the same owner that others may read is narrowed to
// its owner. The mode of a file that is not the game's is never changed.
class SqlitePrefs final : public Preferences {
public:
    // Opens or creates the file; ":memory:" gives a database that lives only
    // for the run. An Error names the file and says in plain words why it
    // can't be used.
    static Result<std::unique_ptr<SqlitePrefs>> Open(
        const std::string& path, SqliteJournal journal = SqliteJournal::WriteAhead);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    std::string TakeFailureNotice() override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    // Lets the file grow to at most `pages` pages (SQLite's page limit), as a
    // disk with no more room would: for trying the game on a full disk.
    void LimitPages(int pages);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // A value not yet on disk; nullopt when the key was deleted.
    using Unsaved = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

    SqlitePrefs(std::string path, Database db);
    std::optional<Error> PrepareStatements();

    // What a key reads as: absent, or present with a value of a kind the game
    // knows, or present with one it doesn't (value empty).
    struct Lookup {
        bool present = false;
        std::optional<PrefsValue> value;
    };
    Lookup Find(std::string_view key);
    Lookup ReadFromDisk(std::string_view key);
    void Write(std::string_view key, std::optional<PrefsValue> value);
    int WriteToDisk(std::string_view key, const std::optional<PrefsValue>& value);
    void KeepGroupInMemory();
    void EndGroup();
    int StepOnce(sqlite3_stmt* statement);
    int CheckStillInPlace(int code);
    void ReportFailure(int code, bool writing);

    std::string m_path;
    // Declared before the statements so that they are finalized before it closes.
    Database m_db;
    Statement m_select;
    Statement m_upsert;
    Statement m_delete;
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;

    Unsaved m_unsaved;
    Unsaved m_unsavedAtGroupStart;
    Unsaved m_groupWrites;
    int m_depth = 0;
    bool m_groupOnDisk = false;
    bool m_rollbackPending = false;
    std::set<int> m_reportedFailures;
    std::string m_failureNotice;
    bool m_noticeGiven = false;
    int m_lostCode = 0;  // SQLITE_OK, or why the file is no longer written
};

}  // namespace tp
