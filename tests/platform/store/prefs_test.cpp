// What every preferences store promises, run on the memory store and on the
// SQLite store alike: the kinds of values, verbatim keys, and groups of writes.
#include "platform/prefs.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/sqlite_prefs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tp {
namespace {

// Runs one set of tests against each entry of a table of store factories. The fixture calls the
// factory in SetUp and hands the store to the tests through the Preferences interface, so a test
// here can't rely on which store it has. Tests that compare whole states take a snapshot of
// several keys with SeeAll before and after. Groups are driven either by explicit begin, commit
// and rollback calls or by the scoped PrefsTransaction.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<Preferences>(const test::TempFolder&)> make;
};

const StoreKind kStores[] = {
    {"Memory", [](const test::TempFolder&) { return std::make_unique<MemoryPrefs>(); }},
    {"Sqlite",
     [](const test::TempFolder& folder) -> std::unique_ptr<Preferences> {
         // A failed open becomes a null pointer here, which SetUp reports. The lambda names its
         // return type because the two branches of the conditional lead to a base pointer that
         // couldn't be deduced from them.
         auto opened = SqlitePrefs::Open(folder.File("prefs.db"));
         return opened ? opened.Take() : nullptr;
     }},
};

class PrefsTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        m_prefs = GetParam().make(m_folder);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Prefs() isn't called on
        // a null pointer.
        ASSERT_NE(m_prefs, nullptr);
    }

    Preferences& Prefs() { return *m_prefs; }

    // Everything a reader can see of a key, to compare whole states.
    struct Seen {
        bool has;
        int number;
        std::string text;
        // The defaulted comparison goes member by member and lets EXPECT_EQ compare whole vectors
        // of snapshots.
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    // Asks for presence, number and text of each key whatever its kind. An absent key reads as
    // {false, 0, ""}, so keys that don't exist yet can be part of a snapshot.
    std::vector<Seen> SeeAll(const std::vector<std::string>& keys) {
        std::vector<Seen> seen;
        seen.reserve(keys.size());
        for (const std::string& key : keys)
            seen.push_back({Prefs().HasKey(key), Prefs().GetInt(key), Prefs().GetString(key)});
        return seen;
    }

private:
    // Declared before the store because members are destroyed in reverse order: the store closes
    // its file first, and then the folder is removed.
    test::TempFolder m_folder;
    std::unique_ptr<Preferences> m_prefs;
};

TEST_P(PrefsTest, EachKindReadsAsItselfAndTheOtherKindAsTheFallback) {
    struct Case {
        const char* what;
        std::function<void(Preferences&)> write;
        bool has;
        int number;
        std::string text;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 doesn't fit in an int, so
    // the plain literal would have a wider type. The string "42" reads as number 0, which shows
    // that text isn't parsed.
    const Case cases[] = {
        {"missing", [](Preferences&) {}, false, 0, ""},
        {"int", [](Preferences& p) { p.SetInt("k", 42); }, true, 42, ""},
        {"negative int", [](Preferences& p) { p.SetInt("k", -2147483647 - 1); }, true,
         -2147483647 - 1, ""},
        {"string", [](Preferences& p) { p.SetString("k", "42"); }, true, 0, "42"},
        {"empty string", [](Preferences& p) { p.SetString("k", ""); }, true, 0, ""},
        {"int then string",
         [](Preferences& p) {
             p.SetInt("k", 7);
             p.SetString("k", "seven");
         },
         true, 0, "seven"},
        {"string then int",
         [](Preferences& p) {
             p.SetString("k", "seven");
             p.SetInt("k", 7);
         },
         true, 7, ""},
        {"deleted",
         [](Preferences& p) {
             p.SetInt("k", 7);
             p.DeleteKey("k");
         },
         false, 0, ""},
        {"deleted, never set", [](Preferences& p) { p.DeleteKey("k"); }, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so the key left by the case before has to go first. Otherwise
        // "missing" would depend on its place in the table.
        Prefs().DeleteKey("k");
        c.write(Prefs());
        EXPECT_EQ(Prefs().HasKey("k"), c.has);
        EXPECT_EQ(Prefs().GetInt("k"), c.number);
        EXPECT_EQ(Prefs().GetString("k"), c.text);
    }
}

TEST_P(PrefsTest, KeysAndValuesAreKeptVerbatim) {
    const std::string texts[] = {
        "it's",         "\"quoted\"", "'); DROP TABLE prefs;--", "%_*?",
        "    spaced  ", "♠♥♦♣ ü",     std::string(10000, 'x'),
    };
    // All texts are written before any is read back, so a key that overwrote another through bad
    // quoting or matching would show up in the second loop.
    for (const std::string& text : texts) {
        Prefs().SetString(text, text);
        Prefs().SetInt("n" + text, 5);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(Prefs().GetString(text), text);
        EXPECT_EQ(Prefs().GetInt("n" + text), 5);
    }
    EXPECT_FALSE(Prefs().HasKey("it"));  // no key matches a prefix or a pattern
    EXPECT_FALSE(Prefs().HasKey("%"));
}

TEST_P(PrefsTest, RollbackRestoresEveryValueExactly) {
    Prefs().SetInt("level", 3);
    Prefs().SetString("deal", "AS KH 2C");
    Prefs().SetInt("coins", 10);
    const std::vector<std::string> keys = {"level", "deal", "coins", "new"};
    // The snapshot is {true, 3, ""}, {true, 0, "AS KH 2C"}, {true, 10, ""} and {false, 0, ""}. The
    // group then changes a value, a kind, a presence and an absence, one for each key.
    const auto before = SeeAll(keys);

    Prefs().BeginTransaction();
    Prefs().SetInt("level", 4);
    Prefs().SetInt("deal", 1);  // another kind under the same key
    Prefs().DeleteKey("coins");
    Prefs().SetString("new", "x");
    EXPECT_EQ(Prefs().GetInt("level"), 4);  // a group reads its own writes
    Prefs().RollbackTransaction();

    EXPECT_EQ(SeeAll(keys), before);
}

TEST_P(PrefsTest, CommitKeepsTheWholeGroup) {
    {
        // The guard begins the group here. Setting, deleting and setting "a" again inside it must
        // leave the last value, 3, so the order of writes within a group counts.
        PrefsTransaction group(Prefs());
        Prefs().SetInt("a", 1);
        Prefs().SetString("b", "two");
        Prefs().DeleteKey("a");
        Prefs().SetInt("a", 3);
        group.Commit();
    }
    EXPECT_EQ(Prefs().GetInt("a"), 3);
    EXPECT_EQ(Prefs().GetString("b"), "two");
}

TEST_P(PrefsTest, NestedGroupsJoinTheOutermost) {
    struct Case {
        const char* what;
        bool innerCommits;
        bool outerCommits;
        bool kept;
    };
    // Writes stay only when both levels commit. An inner group that ends without Commit spoils the
    // outer one too, even though the outer commits afterwards.
    const Case cases[] = {
        {"both commit", true, true, true},
        {"inner rolls back", false, true, false},
        {"outer rolls back", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().DeleteKey("outer");
        Prefs().DeleteKey("inner");
        {
            PrefsTransaction outer(Prefs());
            Prefs().SetInt("outer", 1);
            {
                // The inner guard is destroyed at the end of its block, before the outer decides.
                // Leaving the block without Commit is what rolls it back.
                PrefsTransaction inner(Prefs());
                Prefs().SetInt("inner", 2);
                if (c.innerCommits) inner.Commit();
            }
            if (c.outerCommits) outer.Commit();
        }
        EXPECT_EQ(Prefs().HasKey("outer"), c.kept);
        EXPECT_EQ(Prefs().HasKey("inner"), c.kept);
    }
}

TEST_P(PrefsTest, EndingAGroupThatWasNeverBegunChangesNothing) {
    Prefs().SetInt("a", 1);
    // Neither call has a group to end. The value written before must survive, and the write after
    // must still work, so the calls may not leave the store in a half-open state.
    Prefs().CommitTransaction();
    Prefs().RollbackTransaction();
    Prefs().SetInt("b", 2);
    EXPECT_EQ(Prefs().GetInt("a"), 1);
    EXPECT_EQ(Prefs().GetInt("b"), 2);
}

// The generated names end in "Memory" or "Sqlite". GoogleTest accepts only letters, digits and
// underscores in such a suffix, which limits what a new entry of kStores may be called.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsTest, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tp
