// The best times of each Arcade level and of Daily: a first or faster win is a
// record, a slower or equal one is not, and a damaged stored time reads as none.
#include "records/best_times.h"

#include <gtest/gtest.h>

#include "platform/store/memory_prefs.h"
#include "records/statistics.h"

namespace tp {
namespace {

TEST(BestTimes, AFirstOrFasterWinIsARecordAndTheBestTimeIsTheFastest) {
    struct Case {
        const char* name;
        int stored;  // 0: no key
        int time;
        bool record;
        int best;
    };
    for (const Case c :
         {Case{"first win", 0, 95, true, 95}, Case{"faster", 100, 95, true, 95},
          Case{"equal", 95, 95, false, 95}, Case{"slower", 60, 95, false, 60},
          Case{"damaged: negative", -5, 95, true, 95}, Case{"no real win", 60, -1, false, 60}}) {
        SCOPED_TRACE(c.name);
        MemoryPrefs prefs;
        if (c.stored != 0) prefs.SetInt(LevelBestTimeKey(3), c.stored);
        const BestTimeEntry entry = EnterLevelBestTime(prefs, 3, c.time);
        EXPECT_EQ(entry.record, c.record);
        EXPECT_EQ(entry.best, c.best);
        EXPECT_EQ(ReadLevelBestTime(prefs, 3), c.best);
        EXPECT_EQ(ReadLevelBestTime(prefs, 4), 0) << "another level's best is its own";
    }
}

TEST(BestTimes, AStringWhereATimeBelongsReadsAsNone) {
    MemoryPrefs prefs;
    prefs.SetString(LevelBestTimeKey(1), "fast");
    prefs.SetString(kDailyBestTimeKey, "fast");
    EXPECT_EQ(ReadLevelBestTime(prefs, 1), 0);
    EXPECT_EQ(ReadDailyBestTime(prefs), 0);
    EXPECT_TRUE(EnterLevelBestTime(prefs, 1, 200).record);
    EXPECT_EQ(ReadLevelBestTime(prefs, 1), 200);
}

// A player's Daily wins from before the Daily best was kept still count.
TEST(BestTimes, TheDailyBestStartsFromTheFastestDailyWinOfTheStatistics) {
    MemoryPrefs prefs;
    EXPECT_EQ(ReadDailyBestTime(prefs), 0);
    NoteDealDealt(prefs, Daily);
    NoteDealPlayed(prefs, Daily);
    NoteDealWon(prefs, Daily, 70);
    EXPECT_EQ(ReadDailyBestTime(prefs), 70);
    EXPECT_FALSE(EnterDailyBestTime(prefs, 80).record);
    const BestTimeEntry faster = EnterDailyBestTime(prefs, 65);
    EXPECT_TRUE(faster.record);
    EXPECT_EQ(ReadDailyBestTime(prefs), 65);
}

}  // namespace
}  // namespace tp
