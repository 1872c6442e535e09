// The SQLite preferences store: opening and checking the file, the kept
// statements for reads and writes, and what happens when the disk refuses one.
#include "platform/store/sqlite_prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/store/store_file.h"
#include "platform/store/utf8_text.h"

namespace tp {
namespace {

// Long enough to wait out another copy of the game saving a deal, short
// enough that a file held by a stuck program doesn't freeze the start.
constexpr int kBusyTimeoutMs = 1000;

// The mark SQLite keeps in a database's header for the program it belongs to:
// every store the game makes carries it ("TPks", 0x54506b73).
constexpr int kApplicationId = 0x54506b73;
constexpr const char* kMark = "PRAGMA application_id = 1414556531;";

// The write-ahead log is moved into the file once it holds 64 pages, and cut
// back to 256 KiB when it starts over: a few hundred kilobytes at most, for a
// store of a few pages, instead of the 4 MB it grows to by default.
constexpr const char* kLogLimits =
    "PRAGMA wal_autocheckpoint = 64;"
    "PRAGMA journal_size_limit = 262144;";
constexpr const char* kWriteAhead = "PRAGMA journal_mode = WAL;";
constexpr const char* kRollback = "PRAGMA journal_mode = DELETE;";
constexpr const char* kSynchronous = "PRAGMA synchronous = FULL;";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

// One use of a kept statement: binds its parameters, steps it, and resets it
// and clears its bindings when the use ends, so that it is ready for the next.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    // The text is bound without a copy: it outlives the use. An empty view may
    // have no data pointer, which SQLite would take for NULL, not "".
    void Bind(int index, std::string_view text) {
        const char* data = text.empty() ? "" : text.data();
        Keep(
            sqlite3_bind_text64(m_statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(int index, int number) { Keep(sqlite3_bind_int(m_statement, index, number)); }
    void Bind(int index, const PrefsValue& value) {
        if (const int* number = std::get_if<int>(&value)) Bind(index, *number);
        if (const std::string* text = std::get_if<std::string>(&value))
            Bind(index, std::string_view(*text));
    }

    // SQLITE_ROW, SQLITE_DONE, or the error of binding or stepping.
    int Step() { return m_bindCode != SQLITE_OK ? m_bindCode : sqlite3_step(m_statement); }

private:
    void Keep(int code) {
        if (m_bindCode == SQLITE_OK) m_bindCode = code;
    }

    sqlite3_stmt* m_statement;
    int m_bindCode = SQLITE_OK;
};

// Why SQLite failed, in words for a player; the file's name comes before it.
std::string Reason(int code) {
    if (code == SQLITE_READONLY_DBMOVED)
        return "the file was moved or deleted while the game was running";
    switch (code & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the file or its folder is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program has the file locked";
        case SQLITE_IOERR:
            return "the disk could not be read or written";
        case SQLITE_CORRUPT:
            return "the file is damaged";
        case SQLITE_NOTADB:
            return "the file is not a preferences database (it may be another kind of file, or "
                   "damaged)";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "permission was refused";
        case SQLITE_NOMEM:
            return "the game ran out of memory";
        case SQLITE_TOOBIG:
            return "the value is too large to store";
        default:
            return sqlite3_errstr(code);
    }
}

// SQLite says only that it can't open the file; the path tells the player why.
std::string CantOpenReason(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    if (fs::is_directory(file, error)) return "it is a folder, not a file";
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error))
        return "the folder '" + folder.string() + "' does not exist";
    return "the system refused to open it (check that the file and its folder may be read and "
           "written)";
}

// Damage SQLite would otherwise find only when the game reads the broken page:
// a file that fails the quick check is never written to.
int CheckIntact(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            code = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    return code;
}

// Whose database the file is, read before anything is written to it.
enum class Identity {
    New,         // empty: no table, no mark
    Marked,      // carries the game's mark
    OlderStore,  // made before stores were marked: it holds the game's table
    Foreign,     // another program's
};

// The first column of the first row `sql` gives, as an int; SQLite's code.
int ReadInt(sqlite3* db, const char* sql, int& value) {
    sqlite3_stmt* query = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(query);
        if (code == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(query);
    return code;
}

// Only reads: a file that turns out to be another program's stays as it was.
int ReadIdentity(sqlite3* db, Identity& identity) {
    int mark = 0;
    int objects = 0;
    int tables = 0;
    int code = ReadInt(db, "PRAGMA application_id", mark);
    if (code == SQLITE_OK) code = ReadInt(db, "SELECT count(*) FROM sqlite_master", objects);
    if (code == SQLITE_OK)
        code = ReadInt(db,
                       "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                       tables);
    if (code != SQLITE_OK) return code;
    if (mark == kApplicationId) {
        identity = Identity::Marked;
    } else if (mark != 0) {
        identity = Identity::Foreign;
    } else if (objects == 0) {
        identity = Identity::New;
    } else {
        // The game's table has its two columns; a table of that name with
        // others is some other program's.
        sqlite3_stmt* probe = nullptr;
        const bool ours = tables == 1 && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1,
                                                            &probe, nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
        identity = ours ? Identity::OlderStore : Identity::Foreign;
    }
    return SQLITE_OK;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The table, and the mark on a new store, in one transaction: one sync.
int CreateTable(sqlite3* db, Identity identity) {
    if (identity != Identity::New) return Exec(db, kCreateTable);
    int code = Exec(db, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = Exec(db, kCreateTable);
    if (code == SQLITE_OK) code = Exec(db, kMark);
    if (code == SQLITE_OK) code = Exec(db, "COMMIT");
    if (code != SQLITE_OK && sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
    return code;
}

// The settings of every connection, the journal, then the table. An older
// store is marked too, when it can be: a disk that refuses it costs nothing.
int SetUp(sqlite3* db, SqliteJournal journal, Identity identity) {
    int code = Exec(db, kLogLimits);
    if (code == SQLITE_OK)
        code = Exec(db, journal == SqliteJournal::WriteAhead ? kWriteAhead : kRollback);
    if (code == SQLITE_OK) code = Exec(db, kSynchronous);
    if (code == SQLITE_OK) code = CreateTable(db, identity);
    if (code == SQLITE_OK && identity == Identity::OlderStore) Exec(db, kMark);
    return code;
}

// A file that is damaged or gone: nothing more is written to it this run.
bool IsLostFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || code == SQLITE_READONLY_DBMOVED;
}

Error OpenError(const std::string& path, const std::string& reason) {
    return Error{"Could not open the preferences file '" + path + "': " + reason + "."};
}

Error OpenErrorOf(const std::string& path, int code) {
    return OpenError(path, (code & 0xff) == SQLITE_CANTOPEN ? CantOpenReason(path) : Reason(code));
}

}  // namespace

void SqlitePrefs::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Result<std::unique_ptr<SqlitePrefs>> SqlitePrefs::Open(const std::string& path,
                                                       SqliteJournal journal) {
    const bool onDisk = path != ":memory:";
    // Through a link the store is the file it leads to; a new one is the
    // owner's alone before SQLite writes a byte of it.
    const std::string file = onDisk ? FinalPath(path) : path;
    if (onDisk) CreateOwnersOnly(file);
    sqlite3* handle = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(handle);  // a failed open still hands back a handle to close
    if (code != SQLITE_OK) return OpenErrorOf(path, code);

    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // Until the file is known to be the game's, closing it must not write it
    // (SQLite would move another program's write-ahead log into its file).
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A write-protected file opens read-only without an error.
    if (sqlite3_db_readonly(handle, "main") == 1) return OpenError(path, "the file is read-only");
    // Checked before the set-up writes anything: a file that is not a database,
    // a damaged one, or another program's database is left exactly as it was.
    code = CheckIntact(handle);
    Identity identity = Identity::Foreign;
    if (code == SQLITE_OK) code = ReadIdentity(handle, identity);
    if (code != SQLITE_OK) return OpenErrorOf(path, code);
    if (identity == Identity::Foreign)
        return OpenError(path,
                         "the file is a database, but not one of this game's preferences files "
                         "(it is left as it is)");
    if (onDisk) NarrowToOwner(file);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    code = SetUp(handle, journal, identity);
    if (code != SQLITE_OK) return OpenErrorOf(path, code);

    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(path, std::move(db)));
    if (std::optional<Error> error = prefs->PrepareStatements()) return *error;
    // Take the write lock once, so that a file another program holds is
    // reported now rather than at the first save.
    code = prefs->StepOnce(prefs->m_begin.get());
    if (code == SQLITE_OK) code = prefs->StepOnce(prefs->m_commit.get());
    if (code != SQLITE_OK) return OpenErrorOf(path, code);
    return prefs;
}

SqlitePrefs::SqlitePrefs(std::string path, Database db)
    : m_path(std::move(path)), m_db(std::move(db)) {}

// An unfinished group is forgotten, as PrefsTransaction promises.
SqlitePrefs::~SqlitePrefs() {
    if (m_rollback && sqlite3_get_autocommit(m_db.get()) == 0) StepOnce(m_rollback.get());
}

std::optional<Error> SqlitePrefs::PrepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        {&m_select, kSelect},          {&m_upsert, kUpsert},  {&m_delete, kDelete},
        {&m_begin, "BEGIN IMMEDIATE"}, {&m_commit, "COMMIT"}, {&m_rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        const int code =
            sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        // The setup made the table if there was none, so a failure here means
        // a table of that name with other columns.
        if (code != SQLITE_OK)
            return OpenError(
                m_path, "the file is a database, but not one of this game's preferences files");
    }
    return std::nullopt;
}

bool SqlitePrefs::HasKey(std::string_view key) {
    return Find(key).present;
}

int SqlitePrefs::GetInt(std::string_view key) {
    const Lookup found = Find(key);
    return found.value ? IntOf(*found.value) : 0;
}

std::string SqlitePrefs::GetString(std::string_view key) {
    const Lookup found = Find(key);
    return found.value ? StringOf(*found.value) : std::string();
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    Write(key, PrefsValue(value));
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, PrefsValue(std::string(value)));
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

// A value the disk refused is the one the game last wrote, so it wins.
SqlitePrefs::Lookup SqlitePrefs::Find(std::string_view key) {
    auto unsaved = m_unsaved.find(key);
    if (unsaved != m_unsaved.end()) return Lookup{unsaved->second.has_value(), unsaved->second};
    return ReadFromDisk(key);
}

SqlitePrefs::Lookup SqlitePrefs::ReadFromDisk(std::string_view key) {
    StatementUse use(m_select.get());
    use.Bind(1, key);
    const int code = use.Step();
    if (code == SQLITE_DONE) return Lookup{};
    if (code != SQLITE_ROW) {
        ReportFailure(code, false);
        return Lookup{};
    }

    Lookup found{true, std::nullopt};
    sqlite3_stmt* row = m_select.get();
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 0);
            if (number >= INT_MIN && number <= INT_MAX) found.value = static_cast<int>(number);
            break;
        }
        case SQLITE_TEXT: {
            // Text first, then its length: the order SQLite asks for.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            const int bytes = sqlite3_column_bytes(row, 0);
            found.value = text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
            break;
        }
        case SQLITE_FLOAT: {
            // Not a kind the game writes: a text another program stored as a number.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            if (text) found.value = std::string(text);
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
            const std::string_view blob(bytes ? bytes : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
            if (IsUtf8(blob)) found.value = std::string(blob);
            break;
        }
        default:
            break;  // NULL: present, but of no kind the game reads
    }
    return found;
}

void SqlitePrefs::Write(std::string_view key, std::optional<PrefsValue> value) {
    if (m_depth > 0) {
        m_groupWrites.insert_or_assign(std::string(key), value);
        if (!m_groupOnDisk) {
            m_unsaved.insert_or_assign(std::string(key), std::move(value));
            return;
        }
    }
    const int code = WriteToDisk(key, value);
    if (code == SQLITE_OK) {
        auto unsaved = m_unsaved.find(key);
        if (unsaved != m_unsaved.end()) m_unsaved.erase(unsaved);
        return;
    }
    ReportFailure(code, true);
    if (m_depth > 0) {
        KeepGroupInMemory();
    } else {
        m_unsaved.insert_or_assign(std::string(key), std::move(value));
    }
}

int SqlitePrefs::WriteToDisk(std::string_view key, const std::optional<PrefsValue>& value) {
    if (m_lostCode != SQLITE_OK) return m_lostCode;
    StatementUse use(value ? m_upsert.get() : m_delete.get());
    use.Bind(1, key);
    if (value) use.Bind(2, *value);
    const int code = use.Step();
    return CheckStillInPlace(code == SQLITE_DONE ? SQLITE_OK : code);
}

// A file deleted while open takes writes without an error, into a file
// nobody will read again; that is a failed write too.
int SqlitePrefs::CheckStillInPlace(int code) {
    if (code != SQLITE_OK) return code;
    int moved = 0;
    sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved ? SQLITE_READONLY_DBMOVED : SQLITE_OK;
}

// The disk failed inside a group: SQLite may already have rolled the group
// back; make sure it has, and keep all of the group's writes in memory.
void SqlitePrefs::KeepGroupInMemory() {
    if (sqlite3_get_autocommit(m_db.get()) == 0) StepOnce(m_rollback.get());
    m_groupOnDisk = false;
    for (const auto& [key, value] : m_groupWrites) m_unsaved.insert_or_assign(key, value);
}

void SqlitePrefs::BeginTransaction() {
    if (m_depth++ > 0) return;
    m_unsavedAtGroupStart = m_unsaved;
    m_groupWrites.clear();
    m_rollbackPending = false;
    if (m_lostCode != SQLITE_OK) {
        m_groupOnDisk = false;
        return;
    }
    const int code = StepOnce(m_begin.get());
    m_groupOnDisk = code == SQLITE_OK;
    if (!m_groupOnDisk) ReportFailure(code, true);
}

void SqlitePrefs::CommitTransaction() {
    EndGroup();
}

void SqlitePrefs::RollbackTransaction() {
    if (m_depth == 0) return;
    m_rollbackPending = true;
    EndGroup();
}

// Only the outermost end settles the group: committed, or rolled back on disk
// and in memory alike.
void SqlitePrefs::EndGroup() {
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_rollbackPending) {
        if (m_groupOnDisk) {
            const int code = StepOnce(m_rollback.get());
            if (code != SQLITE_OK) ReportFailure(code, true);
        }
        m_unsaved = std::move(m_unsavedAtGroupStart);
    } else if (m_groupOnDisk) {
        const int code = CheckStillInPlace(StepOnce(m_commit.get()));
        if (code != SQLITE_OK) {
            ReportFailure(code, true);
            KeepGroupInMemory();
        }
    }
    m_unsavedAtGroupStart.clear();
    m_groupWrites.clear();
    m_groupOnDisk = false;
}

int SqlitePrefs::StepOnce(sqlite3_stmt* statement) {
    StatementUse use(statement);
    const int code = use.Step();
    return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
}

void SqlitePrefs::LimitPages(int pages) {
    const std::string pragma = "PRAGMA max_page_count = " + std::to_string(pages);
    sqlite3_exec(m_db.get(), pragma.c_str(), nullptr, nullptr, nullptr);
}

std::string SqlitePrefs::TakeFailureNotice() {
    std::string notice;
    notice.swap(m_failureNotice);
    return notice;
}

// Once per kind of failure: a full disk would otherwise repeat on every set.
// The player is told of the first failure that costs them a save: a refused
// write, or a read that finds the file damaged (which ends the writing).
void SqlitePrefs::ReportFailure(int code, bool writing) {
    const bool lost = IsLostFile(code);
    if (lost && m_lostCode == SQLITE_OK) m_lostCode = code;
    if (!m_reportedFailures.insert(code).second) return;
    if (!m_noticeGiven && (writing || lost)) {
        m_noticeGiven = true;
        m_failureNotice = std::string(writing ? "Could not save to" : "Could not read") +
                          " the preferences file '" + m_path + "': " + Reason(code) +
                          ". Progress from now on will not be saved in this run.";
    }
    if (writing) {
        std::fprintf(stderr,
                     "Could not save to the preferences file '%s': %s. Changes are kept for this "
                     "run only.\n",
                     m_path.c_str(), Reason(code).c_str());
    } else {
        std::fprintf(stderr, "Could not read the preferences file '%s': %s.\n", m_path.c_str(),
                     Reason(code).c_str());
    }
}

}  // namespace tp
