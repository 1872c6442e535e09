// The commit notice the browser build copies the file to lasting storage on:
// once for each change that reached the file, never for one still in a group
// or rolled back, and only when a second reader of the file would see it.
#include "platform/store/synced_prefs.h"
#include "platform/store/sqlite_prefs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tp {
namespace {

// The value of `key` as another connection to the file reads it, or -1.
int ReadBehindTheStore(const std::string& file, const char* key) {
    auto other = SqlitePrefs::Open(file);
    if (!other || !other.Value()->HasKey(key)) return -1;
    return other.Value()->GetInt(key);
}

struct Case {
    const char* name;
    std::function<void(Preferences&)> writes;
    int notices;
};

TEST(SyncedPrefs, NotifiesOnceForEachCommittedChange) {
    const Case cases[] = {
        {"three sets outside a group",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetString("b", "x");
             p.DeleteKey("a");
         },
         3},
        {"a group of three",
         [](Preferences& p) {
             PrefsTransaction group(p);
             p.SetInt("a", 1);
             p.SetInt("b", 2);
             p.SetInt("c", 3);
             group.Commit();
         },
         1},
        {"nested groups",
         [](Preferences& p) {
             PrefsTransaction outer(p);
             p.SetInt("a", 1);
             {
                 PrefsTransaction inner(p);
                 p.SetInt("b", 2);
                 inner.Commit();
             }
             outer.Commit();
         },
         1},
        {"a rolled-back group",
         [](Preferences& p) {
             PrefsTransaction group(p);
             p.SetInt("a", 1);
         },
         0},
        {"an inner rollback undoes the outer commit",
         [](Preferences& p) {
             PrefsTransaction outer(p);
             { PrefsTransaction inner(p); }
             outer.Commit();
         },
         0},
        {"reads only", [](Preferences& p) { (void)p.GetInt("a"), (void)p.HasKey("b"); }, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        int notices = 0;
        SyncedPrefs prefs(SqlitePrefs::Open(folder.File("prefs.db")).Take(), [&] { ++notices; });
        c.writes(prefs);
        EXPECT_EQ(notices, c.notices) << c.name;
    }
}

// Copying the file at the notice copies the change: it is on disk by then.
TEST(SyncedPrefs, TheChangeIsInTheFileWhenTheNoticeComes) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    std::vector<int> seen;
    SyncedPrefs prefs(SqlitePrefs::Open(file).Take(),
                      [&] { seen.push_back(ReadBehindTheStore(file, "level")); });
    prefs.SetInt("level", 4);
    {
        PrefsTransaction group(prefs);
        prefs.SetInt("level", 5);
        prefs.SetInt("stars", 3);
        group.Commit();
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    EXPECT_EQ(prefs.GetInt("stars"), 3);
}

// The browser's store is the file's store wrapped: a save the file refuses must
// still reach the player's notice.
TEST(SyncedPrefs, PassesOnTheFilesFailureNotice) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    auto opened = SqlitePrefs::Open(file);
    ASSERT_TRUE(opened.Ok());
    SqlitePrefs& sqlite = *opened.Value();
    SyncedPrefs prefs(opened.Take(), [] {});
    sqlite.LimitPages(1);
    testing::internal::CaptureStderr();
    prefs.SetString("big", std::string(100000, 'x'));
    (void)testing::internal::GetCapturedStderr();
    EXPECT_NE(prefs.TakeFailureNotice().find(file), std::string::npos);
    EXPECT_EQ(prefs.TakeFailureNotice(), "");
}

}  // namespace
}  // namespace tp
