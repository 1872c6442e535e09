// The SQLite store on a real file: what survives reopening and crashes, what
// another connection sees of a group, odd stored values, bad files, and a
// file that disappears while the game runs.
#include "platform/store/sqlite_prefs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tp {
namespace {

using testing::HasSubstr;

// EXPECT is used because ASSERT macros return without a value and so cannot stand in a function
// that returns a pointer. A failed open therefore yields nullptr after the failure is recorded,
// and callers check for it before they touch the store.
std::unique_ptr<SqlitePrefs> OpenOrFail(const std::string& path) {
    auto opened = SqlitePrefs::Open(path);
    EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.Failure().message);
    return opened ? opened.Take() : nullptr;
}

// Runs `body` in a child process. The body ends it with _exit while it still
// holds the store, as a crash would: nothing is closed or flushed on the way out.
void RunInCrashingChild(const std::function<void()>& body) {
    // The child works on a copy of the parent's memory, so what the body does to captured
    // variables never comes back; the parent learns of the run from the file and the exit status.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        body();
        // Reached when the body returns by itself. Without it the child would go on as a second
        // copy of the test program and run the tests that follow.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A body reports trouble through a nonzero exit code; death by a signal fails the WIFEXITED
    // half.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// m_file is built from m_folder, so the folder has to stay declared first: members are initialised
// in declaration order.
class SqlitePrefsTest : public testing::Test {
protected:
    test::TempFolder m_folder;
    std::string m_file = m_folder.File("prefs.db");
};

TEST_F(SqlitePrefsTest, EverySetSurvivesReopening) {
    {
        // The inner scope closes this store before the second open, so the values checked below
        // come from the file and not from this object.
        auto prefs = OpenOrFail(m_file);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("level", 12);
        // The quote would end an SQL literal if the value were pasted into a statement. It has to
        // come back character for character.
        prefs->SetString("deal", "'); DROP TABLE prefs;--");
        prefs->SetString("empty", "");
        prefs->SetInt("gone", 1);
        prefs->DeleteKey("gone");
        prefs->SetInt("changed", 1);
        prefs->SetString("changed", "now text");
    }
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("level"), 12);
    EXPECT_EQ(prefs->GetString("deal"), "'); DROP TABLE prefs;--");
    // GetString gives an empty text for a missing key as well, so HasKey is what tells a stored
    // empty value from none.
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_EQ(prefs->GetString("changed"), "now text");
    // The later text replaced the number under the same key, so the integer read falls back to 0
    // instead of finding the old 1.
    EXPECT_EQ(prefs->GetInt("changed"), 0);
}

TEST_F(SqlitePrefsTest, ASetIsOnDiskWhenItReturnsEvenIfTheProcessThenDies) {
    // The store is opened inside the child because an SQLite connection must not be carried across
    // a fork.
    RunInCrashingChild([&] {
        auto opened = SqlitePrefs::Open(m_file);
        // A gtest failure recorded in the child would be lost with its memory, so a failed open is
        // passed to the parent as exit code 1.
        if (!opened) _exit(1);
        auto prefs = opened.Take();
        for (int i = 0; i < 20; ++i) prefs->SetInt("key" + std::to_string(i), i);
        _exit(0);  // dies holding the store
    });
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(prefs->GetInt("key" + std::to_string(i)), i);
}

TEST_F(SqlitePrefsTest, AnotherConnectionSeesAGroupOnlyWhenItCommits) {
    auto writer = OpenOrFail(m_file);
    auto reader = OpenOrFail(m_file);
    ASSERT_TRUE(writer && reader);
    // Written outside a group, this is committed at once and gives the reader an old value to hold
    // on to while the group is open.
    writer->SetInt("a", 1);

    writer->BeginTransaction();
    writer->SetInt("a", 2);
    writer->SetString("b", "two");
    // The read happens in the middle of the writer's group: it must neither wait for the writer
    // nor see its 2.
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_FALSE(reader->HasKey("b"));
    writer->CommitTransaction();

    EXPECT_EQ(reader->GetInt("a"), 2);
    EXPECT_EQ(reader->GetString("b"), "two");
}

TEST_F(SqlitePrefsTest, AGroupCutShortByACrashLeavesNoneOfItsWrites) {
    {
        // Leaves a committed 1 for the crash to fall back to, and closes the store before the fork
        // below.
        auto prefs = OpenOrFail(m_file);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("a", 1);
    }
    RunInCrashingChild([&] {
        auto opened = SqlitePrefs::Open(m_file);
        if (!opened) _exit(1);
        auto prefs = opened.Take();
        prefs->BeginTransaction();
        prefs->SetInt("a", 2);
        prefs->SetString("b", "two");
        // With the delete last, a partly kept group would show as a missing "a" or a 2; finding 1
        // again means neither the set nor the delete landed.
        prefs->DeleteKey("a");
        _exit(0);
    });
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("a"), 1);
    EXPECT_FALSE(prefs->HasKey("b"));
}

// Another program may store a text as bytes or as a real number: what reads
// as text is that text; only what can't be read gets the fallback.
TEST_F(SqlitePrefsTest, StoredValuesReadAsTheirTextWhenTheyHoldTextAndAsTheFallbacksOtherwise) {
    ASSERT_NE(OpenOrFail(m_file), nullptr);  // makes the table
    // The rows go in through plain SQL because the store's own setters take just ints and strings.
    // 'small' is one below 'min', the lowest 32-bit int, and 'big' lies far above 'max', so both
    // must give the fallback rather than a wrapped number.
    ASSERT_TRUE(test::ExecOn(
        m_file,
        "INSERT INTO prefs VALUES ('real', 1.5), ('blob', x'00ff'), ('big', 1099511627776),"
        " ('small', -2147483649), ('null', NULL), ('digits', '12'), ('max', 2147483647),"
        " ('min', -2147483648), ('text blob', CAST('*+1-3-95' AS BLOB)), ('empty blob', x''),"
        " ('accents blob', CAST('ü♠' AS BLOB)), ('overlong blob', x'c0af'),"
        " ('surrogate blob', x'eda080'), ('cut blob', x'e299')"));
    struct Case {
        const char* key;
        int number;
        std::string text;
    };
    // An integer counts as a number and not as text, so 'max' reads as 2147483647 and "". The text
    // '12' is the reverse: 0 and "12". The lowest int is written as a subtraction because
    // 2147483648 does not fit an int before the minus sign is applied.
    const Case cases[] = {
        {"real", 0, "1.5"},
        {"blob", 0, ""},
        {"big", 0, ""},
        {"small", 0, ""},
        {"null", 0, ""},
        {"digits", 0, "12"},
        {"max", 2147483647, ""},
        {"min", -2147483647 - 1, ""},
        {"text blob", 0, "*+1-3-95"},
        {"empty blob", 0, ""},
        {"accents blob", 0, "ü♠"},
        {"overlong blob", 0, ""},
        {"surrogate blob", 0, ""},
        {"cut blob", 0, ""},
    };
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Many rows expect 0 and "", which a missing key would give too; this check proves the row
        // is there and its value was what could not be read.
        EXPECT_TRUE(prefs->HasKey(c.key));
        EXPECT_EQ(prefs->GetInt(c.key), c.number);
        EXPECT_EQ(prefs->GetString(c.key), c.text);
    }
}

TEST_F(SqlitePrefsTest, AFileThatIsNotAStoreGivesAnErrorNamingItAndWhy) {
    struct Case {
        const char* what;
        std::string path;
        std::function<void(const std::string&)> make;
        const char* why;
    };
    // `make` prepares the path before the open and `why` is a piece of the expected message. The
    // last case is a sound SQLite file whose table has the right name but other columns, so
    // recognising the file format is not enough to accept it.
    const Case cases[] = {
        {"a text file", m_folder.File("notes.txt"),
         [](const std::string& path) {
             // The temporary stream is flushed and closed at the end of this statement, so the
             // file is complete before Open reads it.
             std::ofstream(path)
                 << "level=3\nthis is a text file and not a database at all, as anyone can see\n";
         },
         "not a preferences database"},
        {"a folder", m_folder.File("folder"),
         [](const std::string& path) { mkdir(path.c_str(), 0755); }, "it is a folder"},
        {"a missing folder", m_folder.File("missing/prefs.db"), [](const std::string&) {},
         "does not exist"},
        {"another database", m_folder.File("other.db"),
         [](const std::string& path) { test::ExecOn(path, "CREATE TABLE prefs (name, score)"); },
         "not one of this game's preferences files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(c.path);
        auto opened = SqlitePrefs::Open(c.path);
        ASSERT_FALSE(opened.Ok());
        EXPECT_THAT(opened.Failure().message, HasSubstr("'" + c.path + "'"));
        EXPECT_THAT(opened.Failure().message, HasSubstr(c.why));
    }
}

TEST_F(SqlitePrefsTest, AFileAnotherProgramHoldsLockedGivesAnError) {
    ASSERT_NE(OpenOrFail(m_file), nullptr);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; INSERT INTO prefs VALUES ('x', 1)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);

    auto opened = SqlitePrefs::Open(m_file);
    // Closed before the assertions, since a failing ASSERT returns from the test at once and would
    // leave the connection open.
    sqlite3_close(holder);
    ASSERT_FALSE(opened.Ok());
    EXPECT_THAT(opened.Failure().message, HasSubstr(m_file));
    EXPECT_THAT(opened.Failure().message, HasSubstr("locked"));
}

TEST_F(SqlitePrefsTest, AFileWithoutPermissionsGivesAnError) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    struct Case {
        mode_t mode;
        const char* why;
    };
    const Case cases[] = {{0444, "read-only"}, {0000, "refused"}};
    for (const Case& c : cases) {
        // Creates the file on the first pass and opens the same one again on the second.
        ASSERT_NE(OpenOrFail(m_file), nullptr);
        ASSERT_EQ(chmod(m_file.c_str(), c.mode), 0);
        auto opened = SqlitePrefs::Open(m_file);
        // Restored ahead of the assertions so that the next pass can open the file normally.
        chmod(m_file.c_str(), 0644);
        ASSERT_FALSE(opened.Ok());
        EXPECT_THAT(opened.Failure().message, HasSubstr(m_file));
        EXPECT_THAT(opened.Failure().message, HasSubstr(c.why));
    }
}

TEST_F(SqlitePrefsTest, AFileRemovedWhileRunningKeepsValuesInMemoryAndSaysSoOnce) {
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("kept", 1);
    // The store still has the file open. On POSIX systems writes to an open file go on succeeding
    // after its name is gone, so the loss has to be noticed by other means than a failing write.
    std::filesystem::remove_all(m_folder.Path());

    testing::internal::CaptureStderr();
    prefs->SetInt("level", 5);
    prefs->SetString("deal", "AS");
    prefs->DeleteKey("kept");
    {
        PrefsTransaction group(*prefs);
        prefs->SetInt("group", 7);
        group.Commit();
    }
    {
        // Leaves its scope without Commit and is rolled back; that must also hold once values live
        // in memory.
        PrefsTransaction forgotten(*prefs);
        prefs->SetInt("forgotten", 8);
    }
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(prefs->GetInt("level"), 5);
    EXPECT_EQ(prefs->GetString("deal"), "AS");
    EXPECT_FALSE(prefs->HasKey("kept"));
    EXPECT_EQ(prefs->GetInt("group"), 7);
    EXPECT_FALSE(prefs->HasKey("forgotten"));
    EXPECT_THAT(said, HasSubstr(m_file));
    EXPECT_THAT(said, HasSubstr("moved or deleted"));
    // The first newline being the last character means exactly one line. Empty output would pass
    // this comparison, both sides being npos, but the two checks above rule it out.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line for one kind of failure
}

// Damage that appears while the game runs is found when a read reaches it:
// the player is told, what the game writes from then on is kept in memory,
// and the damaged file is not written again.
TEST_F(SqlitePrefsTest, AFileDamagedWhileRunningIsToldAndNeverWrittenAgain) {
    auto prefs = OpenOrFail(m_file);
    ASSERT_NE(prefs, nullptr);
    // The values alone come to 30,000 bytes, so the table needs several pages.
    for (int i = 0; i < 300; ++i)
        prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    EXPECT_EQ(prefs->GetString("key0"), std::string(100, 'v'));
    // Another writer moves everything into the file, so the store reads it
    // afresh; then the table's pages are overwritten behind both their backs.
    ASSERT_TRUE(test::ExecOn(m_file, "PRAGMA wal_checkpoint(TRUNCATE)"));
    // This change by another connection makes the pages cached in `prefs` stale. Without it, the
    // read of key0 could be answered from memory and never meet the damage.
    ASSERT_TRUE(test::ExecOn(m_file, "INSERT INTO prefs VALUES ('other', 1)"));
    // Pages still in the write-ahead log would be read in preference to the file, so the insert is
    // moved into the file as well.
    ASSERT_TRUE(test::ExecOn(m_file, "PRAGMA wal_checkpoint(TRUNCATE)"));
    {
        std::fstream out(m_file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips the first 4096 bytes, where SQLite keeps the file's header, and overwrites the
        // 16384 bytes after them: the file still looks like a database, but its content is broken.
        out.seekp(4096);
        out << std::string(4 * 4096, '\x5a');
    }
    const std::string damaged = [&] {
        std::ifstream in(m_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    testing::internal::CaptureStderr();
    EXPECT_EQ(prefs->GetString("key0"), "");  // unreadable, not a crash
    // Taken before anything is written, so it was the read that found the damage.
    EXPECT_THAT(prefs->TakeFailureNotice(), HasSubstr("damaged"));
    prefs->SetInt("level", 3);
    {
        PrefsTransaction group(*prefs);
        prefs->SetInt("group", 4);
        group.Commit();
    }
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs->GetInt("level"), 3);
    EXPECT_EQ(prefs->GetInt("group"), 4);
    EXPECT_EQ(prefs->TakeFailureNotice(), "") << "told once";
    // Closing comes before the comparison because SQLite may write to the file when its last
    // connection closes.
    prefs.reset();
    std::ifstream in(m_file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

// A trigger stands in for a disk that refuses one write part-way through a
// group, both ways SQLite fails: leaving the group open, or ending it itself.
TEST_F(SqlitePrefsTest, AGroupTheDiskRefusesPartWayIsKeptWholeInMemoryAndNotAtAllOnDisk) {
    for (const char* raise : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(raise);
        // The second pass needs a file without the first pass's trigger.
        std::filesystem::remove(m_file);
        ASSERT_NE(OpenOrFail(m_file), nullptr);
        const std::string trigger =
            std::string(
                "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused'"
                " BEGIN SELECT RAISE(") +
            raise + ", 'refused'); END";
        ASSERT_TRUE(test::ExecOn(m_file, trigger.c_str()));
        auto prefs = OpenOrFail(m_file);
        ASSERT_NE(prefs, nullptr);

        testing::internal::CaptureStderr();
        prefs->BeginTransaction();
        prefs->SetInt("before", 1);
        prefs->SetInt("refused", 2);
        // With ROLLBACK the transaction is already over here. If the store simply carried on, this
        // write would be committed on its own, and "after" would be found on disk below.
        prefs->SetInt("after", 3);
        prefs->CommitTransaction();
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_THAT(said, HasSubstr(m_file));
        for (const char* key : {"before", "refused", "after"})
            EXPECT_TRUE(prefs->HasKey(key)) << key;
        // Drops the values held in memory, so the reopened store can answer from the disk alone.
        prefs.reset();
        auto reopened = OpenOrFail(m_file);
        ASSERT_NE(reopened, nullptr);
        for (const char* key : {"before", "refused", "after"})
            EXPECT_FALSE(reopened->HasKey(key)) << key;
    }
}

TEST(SqlitePrefsInMemory, OpensWithoutAFile) {
    auto opened = SqlitePrefs::Open(":memory:");
    ASSERT_TRUE(opened.Ok());
    opened.Value()->SetInt("a", 1);
    EXPECT_EQ(opened.Value()->GetInt("a"), 1);
}

// The browser's storage copies whole files after each commit: with the
// rollback journal the store is one file between writes, and holds them all.
TEST(SqlitePrefsRollbackJournal, LeavesOneFileHoldingEveryCommit) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        auto opened = SqlitePrefs::Open(file, SqliteJournal::Rollback);
        ASSERT_TRUE(opened.Ok()) << opened.Failure().message;
        Preferences& prefs = *opened.Value();
        prefs.SetInt("level", 4);
        PrefsTransaction group(prefs);
        prefs.SetString("deal", "1-2-3");
        prefs.SetInt("moves", 2);
        // Commit ends the group here although the object lives on to the end of the scope; the
        // folder is listed with no transaction open.
        group.Commit();

        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
        // Copied while the game still has it open, as the page copies it.
        std::filesystem::copy_file(file, folder.File("copy.db"));
    }
    // The copy was taken before the first store closed, so nothing written on closing can have
    // helped it.
    auto copy = SqlitePrefs::Open(folder.File("copy.db"), SqliteJournal::Rollback);
    ASSERT_TRUE(copy.Ok());
    EXPECT_EQ(copy.Value()->GetInt("level"), 4);
    EXPECT_EQ(copy.Value()->GetString("deal"), "1-2-3");
    EXPECT_EQ(copy.Value()->GetInt("moves"), 2);
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

// Gives the permission bits alone, without the file type. A file that cannot be examined gives 0,
// which never equals the 0600 the test expects, so a missing journal file fails too.
mode_t ModeOf(const std::string& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// The player's progress is readable by its owner alone: a new file and its
// journal files, and an existing file that others could read.
TEST(SqlitePrefsFileMode, TheFileIsTheOwnersAlone) {
    test::TempFolder folder;
    const std::string fresh = folder.File("fresh.db");
    {
        // Held open through the loop: SQLite normally removes the -wal and -shm files when the
        // last connection closes. The write below makes sure they exist.
        auto prefs = SqlitePrefs::Open(fresh);
        ASSERT_TRUE(prefs.Ok());
        prefs.Value()->SetString("USER_DATA", "*+1-0-0");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            SCOPED_TRACE(suffix);
            EXPECT_EQ(ModeOf(fresh + suffix), 0600u);
        }
    }
    // A store of the game's own from before stores were marked.
    const std::string old = folder.File("old.db");
    ASSERT_TRUE(test::ExecOn(
        old, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"));
    // Set explicitly so that the starting mode does not depend on the umask of whoever runs the
    // test.
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    ASSERT_TRUE(SqlitePrefs::Open(old).Ok());
    EXPECT_EQ(ModeOf(old), 0600u);
}

TEST(SqlitePrefsFailureNotice, TheFirstFailureIsGivenOnceAndNoOtherAfterIt) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    auto opened = SqlitePrefs::Open(file);
    ASSERT_TRUE(opened.Ok());
    SqlitePrefs& prefs = *opened.Value();
    prefs.SetInt("level", 1);
    EXPECT_EQ(prefs.TakeFailureNotice(), "");

    std::filesystem::remove_all(folder.Path());
    testing::internal::CaptureStderr();
    prefs.SetInt("level", 2);
    // Taking the notice also uses it up, which is why the later call expects nothing.
    const std::string notice = prefs.TakeFailureNotice();
    EXPECT_THAT(notice, testing::HasSubstr(file));
    EXPECT_THAT(notice, testing::HasSubstr("moved or deleted"));
    // Tries for a second kind of failure: 100000 characters against a limit of one page.
    prefs.LimitPages(1);
    prefs.SetString("big", std::string(100000, 'x'));
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.TakeFailureNotice(), "") << "the player is told once a run";
    // The value set after the folder was removed is still the one read back.
    EXPECT_EQ(prefs.GetInt("level"), 2);
}

}  // namespace
}  // namespace tp
