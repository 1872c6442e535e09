// Which files the store opens, and what it does to them: a file that is the
// game's own (empty, new, marked, or an older store) opens; anything else is
// refused and left byte for byte and mode for mode as it was, wherever the
// path leads; a store the game makes is its owner's alone from the first write.
#include "platform/store/store_file.h"
#include "platform/store/sqlite_prefs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tp {
namespace {

using testing::HasSubstr;

constexpr const char* kGameTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

using test::Bytes;

mode_t ModeOf(const std::string& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

int ApplicationIdOf(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    int id = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        id = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return id;
}

// Sets the mode of new files for a test's scope.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Another program's database in write-ahead mode, with rows still in its log:
// a connection held open keeps SQLite from moving them into the file.
struct ForeignWithLog {
    sqlite3* holder = nullptr;
    explicit ForeignWithLog(const std::string& file) {
        sqlite3_open(file.c_str(), &holder);
        sqlite3_exec(holder,
                     "PRAGMA journal_mode = WAL; CREATE TABLE scores (name, points);"
                     "INSERT INTO scores VALUES ('ann', 3)",
                     nullptr, nullptr, nullptr);
    }
    ~ForeignWithLog() { sqlite3_close(holder); }
};

TEST(StoreFile, TheGamesOwnFilesOpenAndOthersAreLeftByteForByte) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool opens;
    };
    const Case cases[] = {
        {"no file yet", [](const std::string&) {}, true},
        {"an empty file", [](const std::string& file) { std::ofstream{file}; }, true},
        {"a store the game made",
         [](const std::string& file) { (void)SqlitePrefs::Open(file).Ok(); }, true},
        {"a store made before stores were marked",
         [](const std::string& file) { test::ExecOn(file, kGameTable); }, true},
        {"another program's database",
         [](const std::string& file) {
             test::ExecOn(file,
                          "CREATE TABLE scores (name, points); INSERT INTO scores "
                          "VALUES ('ann', 3)");
         },
         false},
        {"another program's database with the game's table",
         [](const std::string& file) {
             test::ExecOn(file, (std::string(kGameTable) + "; PRAGMA application_id = 7").c_str());
         },
         false},
        {"a table of the game's name with other columns",
         [](const std::string& file) { test::ExecOn(file, "CREATE TABLE prefs (name, score)"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const std::string file = folder.File("prefs.db");
        c.make(file);
        const bool existed = std::filesystem::exists(file);
        const std::string before = Bytes(file);

        auto opened = SqlitePrefs::Open(file);
        ASSERT_EQ(opened.Ok(), c.opens) << (opened.Ok() ? "" : opened.Failure().message);
        if (c.opens) {
            opened.Value()->SetInt("level", 3);
            opened.Value().reset();  // closed
            EXPECT_EQ(ApplicationIdOf(file), 0x54506b73) << "marked as the game's";
            EXPECT_EQ(SqlitePrefs::Open(file).Value()->GetInt("level"), 3);
        } else {
            EXPECT_THAT(opened.Failure().message, HasSubstr("'" + file + "'"));
            EXPECT_THAT(opened.Failure().message, HasSubstr("not one of this game's"));
            EXPECT_TRUE(existed);
            EXPECT_TRUE(Bytes(file) == before) << "the file was written";
        }
    }
}

// The other program still has its database open, its last rows in the log.
TEST(StoreFile, AnotherProgramsDatabaseInUseIsLeftWithItsLog) {
    test::TempFolder folder;
    const std::string file = folder.File("other.db");
    ForeignWithLog other(file);
    const std::string database = Bytes(file);
    const std::string log = Bytes(file + "-wal");
    ASSERT_FALSE(log.empty());

    EXPECT_FALSE(SqlitePrefs::Open(file).Ok());
    EXPECT_TRUE(Bytes(file) == database) << "the file was written";
    EXPECT_TRUE(Bytes(file + "-wal") == log) << "the file was written";
}

// Through a link the store is the file it leads to: a file that is not a
// store of the game's keeps its mode, one that is is narrowed to its owner.
TEST(StoreFile, ALinkLeadsToTheFileWhoseModeChangesOnlyWhenItIsTheGames) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool opens;
        mode_t after;
    };
    const Case cases[] = {
        {"a text file",
         [](const std::string& file) { std::ofstream(file) << "my notes, not a database\n"; },
         false, 0644},
        {"another program's database",
         [](const std::string& file) { test::ExecOn(file, "CREATE TABLE scores (name)"); }, false,
         0644},
        {"an older store of the game's",
         [](const std::string& file) { test::ExecOn(file, kGameTable); }, true, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const std::string target = folder.File("target");
        const std::string link = folder.File("prefs.db");
        c.make(target);
        ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        ASSERT_EQ(::symlink("target", link.c_str()), 0);
        const std::string before = Bytes(target);

        EXPECT_EQ(SqlitePrefs::Open(link).Ok(), c.opens);
        EXPECT_EQ(ModeOf(target), c.after);
        if (!c.opens) {
            EXPECT_TRUE(Bytes(target) == before) << "the file was written";
        }
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    }
}

// Whatever the mask of new files, and through a link that points at nothing
// yet: the store and every file SQLite keeps beside it are the owner's alone.
TEST(StoreFile, AStoreMadeThroughADanglingLinkIsTheOwnersAloneWithItsCompanions) {
    const Umask everyoneReads(022);
    struct Case {
        SqliteJournal journal;
        std::vector<const char*> companions;  // present while a group is being written
    };
    const Case cases[] = {{SqliteJournal::WriteAhead, {"-wal", "-shm"}},
                          {SqliteJournal::Rollback, {"-journal"}}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        std::filesystem::create_directory(folder.Path() / "saves");
        const std::string link = folder.File("prefs.db");
        const std::string target = folder.File("saves/prefs.sqlite3");
        ASSERT_EQ(::symlink("saves/prefs.sqlite3", link.c_str()), 0);
        EXPECT_EQ(FinalPath(link), folder.File("saves/prefs.sqlite3"));

        auto opened = SqlitePrefs::Open(link, c.journal);
        ASSERT_TRUE(opened.Ok()) << opened.Failure().message;
        Preferences& prefs = *opened.Value();
        prefs.BeginTransaction();
        prefs.SetString("USER_DATA", "*+1-3-95");
        EXPECT_EQ(ModeOf(target), 0600u);
        for (const char* suffix : c.companions) {
            SCOPED_TRACE(suffix);
            ASSERT_TRUE(std::filesystem::exists(target + suffix));
            EXPECT_EQ(ModeOf(target + suffix), 0600u);
        }
        prefs.CommitTransaction();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(SqlitePrefs::Open(target, c.journal).Value()->GetString("USER_DATA"), "*+1-3-95");
    }
}

TEST(StoreFile, FinalPathFollowsEveryLinkAndStopsAtALoop) {
    test::TempFolder folder;
    const std::string file = folder.File("file");
    std::ofstream{file};
    ASSERT_EQ(::symlink(file.c_str(), folder.File("absolute").c_str()), 0);
    ASSERT_EQ(::symlink("absolute", folder.File("relative").c_str()), 0);
    ASSERT_EQ(::symlink("loop", folder.File("loop").c_str()), 0);
    EXPECT_EQ(FinalPath(file), file);
    EXPECT_EQ(FinalPath(folder.File("relative")), file);
    EXPECT_EQ(FinalPath(folder.File("loop")), folder.File("loop"));
    EXPECT_FALSE(SqlitePrefs::Open(folder.File("loop")).Ok());
}

}  // namespace
}  // namespace tp
