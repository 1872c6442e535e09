// The journal of writes says exactly what reached the store: a write or a whole
// committed group announced before it lands and confirmed after; nothing for a
// group rolled back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/headless/journal_prefs.h"
#include "platform/store/memory_prefs.h"

namespace tp {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JournalPrefsTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(m_file); }
    void TearDown() override { std::filesystem::remove(m_file); }

    // A file of this test's own: the tests run side by side in processes of their own.
    std::filesystem::path m_file =
        std::filesystem::temp_directory_path() /
        ("tp_journal_test_" + std::to_string(getpid()) + "_" +
         testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
    MemoryPrefs m_store;
};

TEST_F(JournalPrefsTest, EachWriteAndEachGroupIsAnnouncedThenConfirmed) {
    {
        JournalPrefs prefs(m_store, m_file.string());
        ASSERT_TRUE(prefs.IsOpen());
        prefs.SetInt("A", 5);
        {
            PrefsTransaction group(prefs);
            prefs.SetString("B", "x\"y");
            {
                PrefsTransaction inner(prefs);  // joins the outer group
                prefs.DeleteKey("A");
                inner.Commit();
            }
            group.Commit();
        }
        {
            PrefsTransaction rolledBack(prefs);
            prefs.SetInt("C", 1);
        }
        EXPECT_EQ(prefs.GetString("B"), "x\"y");
        EXPECT_FALSE(prefs.HasKey("A"));
        EXPECT_FALSE(prefs.HasKey("C"));
    }
    EXPECT_EQ(Lines(m_file), (std::vector<std::string>{
                                 R"({"group":1,"writes":[["A",5]]})",
                                 R"({"done":1})",
                                 R"({"group":2,"writes":[["B","x\"y"],["A",null]]})",
                                 R"({"done":2})",
                             }));
}

TEST_F(JournalPrefsTest, AnInnerRollbackTakesTheWholeGroupAndWritesNothing) {
    {
        JournalPrefs prefs(m_store, m_file.string());
        PrefsTransaction group(prefs);
        prefs.SetInt("A", 1);
        { PrefsTransaction inner(prefs); }  // rolled back
        group.Commit();
    }
    EXPECT_FALSE(m_store.HasKey("A"));
    EXPECT_TRUE(Lines(m_file).empty());
}

TEST_F(JournalPrefsTest, AJournalThatCannotBeOpenedSaysSo) {
    JournalPrefs prefs(m_store, "/nonexistent-folder/journal.jsonl");
    EXPECT_FALSE(prefs.IsOpen());
    prefs.SetInt("A", 1);  // the store still takes writes
    EXPECT_EQ(m_store.GetInt("A"), 1);
}

}  // namespace
}  // namespace tp
