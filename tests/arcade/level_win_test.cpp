// A won Arcade level recorded as one operation, on a store of its own: the
// level's best result and best time, the next level, the gift rule and its
// reward, the statistics and the saved deal, all in one group of writes.
#include "arcade/level_win.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/store/memory_prefs.h"
#include "records/best_times.h"
#include "records/game_mode.h"
#include "records/reward_data.h"
#include "records/saved_deal.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/user_data.h"

namespace tp {
namespace {

// A store that counts its outermost groups of writes, notes the keys written
// and any write made outside a group, and can refuse its first commit: the
// group is then lost, as when the disk refuses it.
class WatchedPrefs final : public Preferences {
public:
    bool HasKey(std::string_view key) override { return m_store.HasKey(key); }
    int GetInt(std::string_view key) override { return m_store.GetInt(key); }
    std::string GetString(std::string_view key) override { return m_store.GetString(key); }
    void SetInt(std::string_view key, int value) override {
        Wrote(key);
        m_store.SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Wrote(key);
        m_store.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        Wrote(key);
        m_store.DeleteKey(key);
    }
    void BeginTransaction() override {
        if (m_depth++ == 0) ++groups;
        m_store.BeginTransaction();
    }
    void CommitTransaction() override {
        if (--m_depth == 0 && refuseCommit) {
            refuseCommit = false;
            m_store.RollbackTransaction();
            return;
        }
        m_store.CommitTransaction();
    }
    void RollbackTransaction() override {
        --m_depth;
        m_store.RollbackTransaction();
    }

    // Forgets what was counted so far.
    void StartWatching() {
        groups = 0;
        writesOutsideAGroup = 0;
        written.clear();
    }

    MemoryPrefs& Store() { return m_store; }

    int groups = 0;
    int writesOutsideAGroup = 0;
    std::set<std::string> written;
    bool refuseCommit = false;

private:
    void Wrote(std::string_view key) {
        if (m_depth == 0) ++writesOutsideAGroup;
        written.insert(std::string(key));
    }

    MemoryPrefs m_store;
    int m_depth = 0;
};

constexpr int kPages = 5;
constexpr int kPerPage = 20;
constexpr int kBackGroundDraw = 10;  // the coin below half gives a background

class LevelWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_progress.CreateNewRecords();
        m_progress.LoadRecords();
        WriteSavedDeal(m_prefs, Arcade, SavedDeal{});
    }

    // Levels of index 0 .. `won` - 1 won with three stars, the next one open and
    // in force.
    void WonUpTo(int won) {
        std::vector<MapData> levels = m_progress.Levels();
        for (int level = 0; level < won; ++level) {
            MapData* record = FindMapData(levels, level);
            record->isLock = false;
            record->star = 3;
            record->score = 8000;
        }
        FindMapData(levels, won)->isLock = false;
        UserData(m_prefs).SaveData(levels);
        m_progress.LoadRecords();
        m_progress.SelectLevel(won);
    }

    LevelWinOutcome Win(int level, int seconds, int stars, int score) {
        LevelWinFacts facts;
        facts.level = level;
        facts.slot = Arcade;
        facts.seconds = seconds;
        facts.moves = 30;
        facts.stars = stars;
        facts.score = score;
        m_prefs.StartWatching();
        return RecordLevelWin(m_prefs, m_progress, facts, {}, [this] {
            ++m_tosses;
            return kBackGroundDraw;
        });
    }

    MapData Stored(int level) {
        Result<std::vector<MapData>> table = ParseUserData(m_prefs.GetString(kUserDataKey));
        EXPECT_TRUE(table.Ok());
        return table ? GetMapData(table.Value(), level) : MapData{};
    }

    WatchedPrefs m_prefs;
    PlayerProgress m_progress{m_prefs, kPerPage, kPages};
    int m_tosses = 0;
};

TEST_F(LevelWinTest, TheFirstWinOfAGiftLevelRecordsEverythingInOneGroup) {
    WonUpTo(4);
    const LevelWinOutcome outcome = Win(4, 100, 3, 500);

    EXPECT_EQ(m_prefs.groups, 1);
    EXPECT_EQ(m_prefs.writesOutsideAGroup, 0);

    // The reward, chosen by the coin, raised and listed for the map.
    EXPECT_TRUE(outcome.reward.Any());
    EXPECT_EQ(outcome.reward.picture, kBackGroundReward);
    EXPECT_EQ(outcome.rewardCodes, std::vector<int>{999});
    EXPECT_EQ(m_tosses, 1);
    EXPECT_EQ(m_prefs.GetInt(kBackGroundRewardKey), 1);
    EXPECT_EQ(m_prefs.GetInt(kCardBackRewardKey), 0);
    EXPECT_EQ(m_prefs.GetString(kRewardDataKey), "5-999;");

    // The level's result, its own best time, and the next level open and in force.
    EXPECT_EQ(Stored(4).star, 3);
    EXPECT_EQ(Stored(4).score, 500);
    EXPECT_FALSE(Stored(5).isLock);
    EXPECT_TRUE(outcome.movedOn);
    EXPECT_EQ(m_progress.Level(), 5);
    EXPECT_EQ(ReadLevelBestTime(m_prefs, 5), 100);

    // What the popup shows after the picture.
    EXPECT_EQ(outcome.result.levelNumber, 5);
    EXPECT_EQ(outcome.result.seconds, 100);
    EXPECT_TRUE(outcome.result.newBestTime);
    EXPECT_EQ(outcome.result.bestTime, 100);

    // The statistics, and the saved deal done with.
    EXPECT_EQ(ReadStatistics(m_prefs, Arcade).won, 1);
    EXPECT_FALSE(IsResumable(m_prefs, Arcade));
}

// A store that loses the group loses the whole win: no reward without its
// level, no level without its statistics.
TEST_F(LevelWinTest, ARefusedCommitLeavesNothingOfTheWinWritten) {
    WonUpTo(4);
    MemoryPrefs before = m_prefs.Store();
    m_prefs.refuseCommit = true;
    Win(4, 100, 3, 500);

    EXPECT_EQ(m_prefs.groups, 1);
    ASSERT_FALSE(m_prefs.written.empty());
    for (const std::string& key : m_prefs.written) {
        SCOPED_TRACE(key);
        EXPECT_EQ(m_prefs.HasKey(key), before.HasKey(key));
        EXPECT_EQ(m_prefs.GetString(key), before.GetString(key));
        EXPECT_EQ(m_prefs.GetInt(key), before.GetInt(key));
    }
    EXPECT_TRUE(IsResumable(m_prefs, Arcade));
}

// The gift rule, in one place: a fifth level's first win, by the record's place
// on its page; the twentieth gives a whole page without a toss; a replay of a
// gift level, or any other level, gives nothing.
TEST_F(LevelWinTest, OnlyTheFirstWinOfAFifthLevelGivesAReward) {
    struct Case {
        const char* what;
        int level;  // index
        bool replay;
        int picture;
        int tossed;
    };
    for (const Case c :
         {Case{"a fifth level", 9, false, kBackGroundReward, 1},
          Case{"the fifth level of the second page", 24, false, kBackGroundReward, 1},
          Case{"the last level of a page", 19, false, kPageReward, 0},
          Case{"a replay of a fifth level", 9, true, -1, 0},
          Case{"a level between", 6, false, -1, 0}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        m_tosses = 0;
        WonUpTo(c.replay ? c.level + 1 : c.level);
        const LevelWinOutcome outcome = Win(c.level, 100, 3, 500);
        EXPECT_EQ(outcome.reward.picture, c.picture);
        EXPECT_EQ(outcome.reward.Any(), !outcome.rewardCodes.empty());
        EXPECT_EQ(m_tosses, c.tossed);
    }
}

// A level keeps its best result; a better replay replaces it.
TEST_F(LevelWinTest, AWorseReplayKeepsTheStarsAndScore) {
    WonUpTo(8);
    Win(3, 400, 1, 10);
    EXPECT_EQ(Stored(3).star, 3);
    EXPECT_EQ(Stored(3).score, 8000);
    EXPECT_EQ(m_progress.LevelRecord().star, 3);

    Win(3, 30, 3, 9000);
    EXPECT_EQ(Stored(3).star, 3);
    EXPECT_EQ(Stored(3).score, 9000);
}

// The last level has no next one: its first win names the level itself and
// keeps its best time under its own number.
TEST_F(LevelWinTest, TheLastLevelsWinNamesItself) {
    const int last = kPages * kPerPage - 1;
    WonUpTo(last);
    const LevelWinOutcome outcome = Win(last, 100, 3, 500);
    EXPECT_TRUE(outcome.reward.Any());
    EXPECT_FALSE(outcome.movedOn);
    EXPECT_EQ(outcome.result.levelNumber, last + 1);
    EXPECT_EQ(ReadLevelBestTime(m_prefs, last + 1), 100);
    EXPECT_EQ(ReadLevelBestTime(m_prefs, last), 0);
}

}  // namespace
}  // namespace tp
