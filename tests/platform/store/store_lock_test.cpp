// The store's lock: one holder at a time, whatever path leads to the store;
// a holder that dies, even by SIGKILL, leaves it free at once; and a later
// game's request to the holder to show itself arrives once.
#include "platform/store/store_lock.h"
#include "platform/store/open_preferences.h"
#include "platform/store/store_file.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tp {
namespace {

using testing::HasSubstr;

using test::Bytes;

class StoreLockTest : public testing::Test {
protected:
    test::TempFolder m_folder;
    std::string m_file = m_folder.File("prefs.sqlite3");
};

TEST_F(StoreLockTest, OneHolderAtATimeThroughAnyPath) {
    const std::string link = m_folder.File("link.sqlite3");
    ASSERT_EQ(::symlink("prefs.sqlite3", link.c_str()), 0);
    {
        StoreLock first = StoreLock::Take(m_file);
        ASSERT_TRUE(first.Held());
        EXPECT_FALSE(first.HeldElsewhere());
        for (const std::string& path : {m_file, FinalPath(link)}) {
            SCOPED_TRACE(path);
            const StoreLock second = StoreLock::Take(path);
            EXPECT_FALSE(second.Held());
            EXPECT_TRUE(second.HeldElsewhere());
            EXPECT_EQ(second.Holder(), static_cast<long>(::getpid()));
        }
        StoreLock moved = std::move(first);
        EXPECT_TRUE(moved.Held());
        EXPECT_TRUE(StoreLock::Take(m_file).HeldElsewhere()) << "a move keeps the lock";
    }
    EXPECT_TRUE(StoreLock::Take(m_file).Held()) << "free once its holder is gone";
}

// The kernel drops the lock with the process: nothing is left to clean up.
TEST_F(StoreLockTest, AHolderKilledLeavesTheStoreFreeAtOnce) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        StoreLock lock = StoreLock::Take(m_file);
        const char held = lock.Held() ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        ::pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const StoreLock refused = StoreLock::Take(m_file);
    EXPECT_TRUE(refused.HeldElsewhere());
    EXPECT_EQ(refused.Holder(), static_cast<long>(child));

    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(StoreLock::Take(m_file).Held());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(StoreLockTest, TheHolderSeesEachRequestToShowItselfOnce) {
    StoreLock holder = StoreLock::Take(m_file);
    ASSERT_TRUE(holder.Held());
    EXPECT_FALSE(holder.TakeShowRequest());
    for (int request = 0; request < 2; ++request) {
        StoreLock::Take(m_file).AskHolderToShowItself();
        EXPECT_TRUE(holder.TakeShowRequest());
        EXPECT_FALSE(holder.TakeShowRequest());
    }
    EXPECT_EQ(Bytes(m_file + ".lock"), std::to_string(::getpid()) + "\n");
}

TEST_F(StoreLockTest, AFolderWithoutRoomForTheLockHoldsNothingAndBlocksNothing) {
    const StoreLock lock = StoreLock::Take(m_folder.File("missing/prefs.sqlite3"));
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldElsewhere());
}

// A second game on the store gets neither the file nor a copy of it.
TEST_F(StoreLockTest, ASecondOpeningOfAStoreInUseLeavesItUntouched) {
    OpenedPreferences first = OpenPreferences(m_file);
    ASSERT_EQ(first.warning, "");
    first.prefs->SetInt("level", 3);
    const std::string before = Bytes(m_file);

    OpenedPreferences second = OpenPreferences(m_file);
    EXPECT_THAT(second.heldElsewhere, HasSubstr("already running"));
    EXPECT_THAT(second.heldElsewhere, HasSubstr("'" + m_file + "'"));
    EXPECT_THAT(second.heldElsewhere, HasSubstr(std::to_string(::getpid())));
    EXPECT_THAT(second.warning, HasSubstr("not be saved"));
    EXPECT_FALSE(second.prefs->HasKey("level")) << "the memory store, not the file";
    second.prefs->SetInt("level", 9);
    EXPECT_EQ(first.prefs->GetInt("level"), 3);
    EXPECT_TRUE(Bytes(m_file) == before) << "the file was written";

    // On purpose in memory: no file, no lock.
    EXPECT_EQ(OpenPreferences(":memory:").heldElsewhere, "");
    EXPECT_FALSE(std::filesystem::exists(":memory:.lock"));
}

}  // namespace
}  // namespace tp
