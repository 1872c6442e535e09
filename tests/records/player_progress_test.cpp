// The player's progress on its own: winning a level and what comes into force,
// Retry after a win, entering a mode, picking a level or a page, and stored
// values that can't be read.
#include "records/player_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/store/memory_prefs.h"

namespace tp {
namespace {

constexpr int kPerPage = 20;
constexpr int kPages = 5;
constexpr int kLastLevel = kPerPage * kPages - 1;

class PlayerProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_progress.CreateNewRecords();
        m_progress.LoadRecords();
    }

    // Level `level`, open, won with two stars.
    int Win(int level) {
        m_progress.SelectLevel(level);
        MapData won = m_progress.RecordOf(level);
        won.isLock = false;
        won.star = 2;
        won.score = 5000;
        return m_progress.WinLevel(level, won);
    }

    MemoryPrefs m_prefs;
    PlayerProgress m_progress{m_prefs, kPerPage, kPages};
};

TEST_F(PlayerProgressTest, AWinOpensTheNextLevelAndBringsItIntoForce) {
    struct Case {
        int won;
        int next;  // the level in force after
        int page;  // the page in force after: the map moves it when shown
        bool movedOn;
    };
    const Case cases[] = {
        {0, 1, 1, true},
        {19, 20, 1, true},  // the last of a page opens the first of the next
        {kLastLevel, kLastLevel, kPages, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        EXPECT_EQ(Win(c.won), c.next);
        EXPECT_EQ(m_progress.Level(), c.next);
        EXPECT_EQ(m_progress.Page(), c.page);
        EXPECT_EQ(m_progress.LastWinMovedOn(), c.movedOn);
        EXPECT_FALSE(m_progress.RecordOf(c.next).isLock);
        EXPECT_EQ(m_progress.RecordOf(c.won).star, 2);
        // The win is kept in the store, as a new game would read it.
        PlayerProgress reread(m_prefs, kPerPage, kPages);
        reread.LoadRecords();
        EXPECT_EQ(reread.Levels(), m_progress.Levels());
    }
}

// Retry counts once, and only in Arcade: one made in another mode leaves the
// step back for the Arcade result it belongs to.
TEST_F(PlayerProgressTest, RetryStepsBackOnlyAfterAWinThatMovedOn) {
    struct Case {
        const char* name;
        int won;
        GameMode retryIn;
        int afterRetry;
        int afterRetryBackInArcade;
    };
    const Case cases[] = {
        {"a win that moved on", 4, Arcade, 4, 4},
        {"the last level's win", kLastLevel, Arcade, kLastLevel, kLastLevel},
        {"Retry outside Arcade", 4, Classis, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_progress.EnterMode(Arcade);
        Win(c.won);
        m_progress.EnterMode(c.retryIn);
        m_progress.Retry();
        m_progress.Retry();
        EXPECT_EQ(m_progress.Level(), c.afterRetry);
        m_progress.EnterMode(Arcade);
        m_progress.Retry();
        EXPECT_EQ(m_progress.Level(), c.afterRetryBackInArcade);
        EXPECT_FALSE(m_progress.LastWinMovedOn());
        // The level back in force shows its record as the win left it.
        EXPECT_EQ(m_progress.LevelRecord(), m_progress.RecordOf(c.afterRetryBackInArcade));
    }
}

TEST_F(PlayerProgressTest, EachModeComesIntoForceWithItsSlot) {
    for (const GameMode mode : {Daily, Classis, Arcade}) {
        m_progress.EnterMode(mode);
        EXPECT_EQ(m_progress.Mode(), mode);
        EXPECT_EQ(m_progress.Slot(), static_cast<int>(mode));
    }
}

TEST_F(PlayerProgressTest, PickingALevelOrAPage) {
    m_progress.SelectLevel(21);
    EXPECT_EQ(m_progress.Level(), 21);
    EXPECT_EQ(m_progress.Page(), 2) << "level index 21 is on the second page";
    EXPECT_EQ(m_progress.LevelRecord(), m_progress.RecordOf(21));

    // The map's button gives the record it shows; the page shown stays.
    m_progress.SelectPage(3);
    const MapData shown = MakeMapData(5, 1, 3, 7000);
    m_progress.PickLevel(44, shown);
    EXPECT_EQ(m_progress.Level(), 44);
    EXPECT_EQ(m_progress.Page(), 3);
    EXPECT_EQ(m_progress.LevelRecord(), shown);

    m_progress.LeaveLevel();
    EXPECT_EQ(m_progress.Level(), -1);
}

// Every stored value is outside input: what can't be read gets its fallback,
// and nothing else in the store changes.
TEST_F(PlayerProgressTest, StoredValuesThatCantBeReadGetTheirFallback) {
    struct Case {
        const char* summary;
        int level;
        int page;
    };
    const Case cases[] = {
        {"41*7*x", 41, 3},      {"", -1, 0},           {"abc*1", -1, 0},
        {"-3", -1, 0},          {"2147483647", -1, 0},  // no level after the largest
        {"99999999999", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        PlayerProgress fresh(m_prefs, kPerPage, kPages);
        fresh.ResumeStoredLevel(c.summary);
        EXPECT_EQ(fresh.Level(), c.level);
        EXPECT_EQ(fresh.Page(), c.page);
        if (c.level >= 0) {
            EXPECT_EQ(fresh.LevelRecord(), MakeMapData(c.level + 1, 1, 1, 1));
        }
    }

    m_prefs.SetString(kUserDataKey, "*+1-3-oops");
    m_prefs.SetInt(kLevelMaxKey, 7);
    m_progress.LoadRecords();
    ASSERT_EQ(m_progress.Levels().size(), static_cast<std::size_t>(kPerPage * kPages));
    EXPECT_FALSE(m_progress.Levels()[0].isLock) << "a new player's table";
    EXPECT_EQ(m_prefs.GetInt(kLevelMaxKey), 7);

    // A table shape below one level still leaves a level to play.
    PlayerProgress tiny(m_prefs, 0, -2);
    EXPECT_EQ(tiny.LevelPerMap(), 1);
    EXPECT_EQ(tiny.MapNumber(), 1);
}

}  // namespace
}  // namespace tp
