// The daily calendar in the preferences store: its first creation, the new
// year, recorded wins, and stored calendars that are damaged or too short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/store/temp_folder.h"
#include "daily/daily_records.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/sqlite_prefs.h"

namespace tp {
namespace {

struct FixedClock final : Clock {
    LocalDateTime now{2026, 3, 15, 12, 0, 0};
    LocalDateTime Now() override { return now; }
};

class DailyRecordsTest : public ::testing::Test {
protected:
    Calendar Stored() { return ParseCalendar(m_prefs.GetString(kCalendarKey), 0); }

    MemoryPrefs m_prefs;
    FixedClock m_clock;
};

TEST_F(DailyRecordsTest, AFirstStartOnTheFifteenthOfMarchCreatesTheYear) {
    DailyRecords records(m_prefs, m_clock);
    EXPECT_EQ(Stored(), FreshCalendar(365));
    EXPECT_EQ(m_prefs.GetInt(kCurrentYearKey), 2026);
    EXPECT_EQ(m_prefs.GetInt(kFirstInstallKey), 3);
    EXPECT_EQ(records.TotalDay(), 365);
}

TEST_F(DailyRecordsTest, TheFirstStartOfALeapYearBeginsAFreshCalendarOf366Days) {
    {
        DailyRecords records(m_prefs, m_clock);
        records.RecordWin(45, 100, 2);
    }
    m_clock.now = {2028, 5, 2, 9, 0, 0};
    DailyRecords records(m_prefs, m_clock);
    EXPECT_EQ(Stored(), FreshCalendar(366));
    EXPECT_EQ(m_prefs.GetInt(kCurrentYearKey), 2028);
    EXPECT_EQ(m_prefs.GetInt(kFirstInstallKey), 1);
    EXPECT_EQ(records.TotalGameComplete(), 0);
    const Calendar kept = ParseCalendar(m_prefs.GetString("Calendar2026"), 0);
    ASSERT_EQ(kept.size(), 365u) << "the year before is kept under its own key";
    EXPECT_EQ(FormatDayEntry(kept[44]), "1-100-2");
}

// The clock set back a year shows that year's own calendar and records its wins
// there; the latest year's calendar and year stay as they were.
TEST_F(DailyRecordsTest, AClockSetBackShowsItsOwnYearAndKeepsTheLatest) {
    { DailyRecords(m_prefs, m_clock).RecordWin(45, 100, 2); }
    m_clock.now.year = 2025;
    {
        DailyRecords records(m_prefs, m_clock);
        EXPECT_EQ(m_prefs.GetInt(kCurrentYearKey), 2026);
        EXPECT_FALSE(records.isPlayCompleteDaily(45)) << "a day of 2026";
        EXPECT_EQ(records.getFirstInstall(), 1);
        records.RecordWin(50, 70, 1);
    }
    EXPECT_EQ(FormatDayEntry(Stored()[44]), "1-100-2");
    EXPECT_EQ(FormatDayEntry(Stored()[49]), "0-0-0") << "the 2025 win is not in 2026";
    EXPECT_EQ(FormatDayEntry(ParseCalendar(m_prefs.GetString("Calendar2025"), 365)[49]), "1-70-1");
    m_clock.now.year = 2026;
    DailyRecords records(m_prefs, m_clock);
    EXPECT_TRUE(records.isPlayCompleteDaily(45));
    EXPECT_EQ(records.getFirstInstall(), 3);
}

// Starts whose clock jumps between years, forward and back: every year finds
// the days won in it, and no other.
TEST_F(DailyRecordsTest, EachYearKeepsItsCalendarWhicheverWayTheClockMoves) {
    struct Start {
        LocalDateTime now;
        std::vector<int> solved;  // the days of that year already won
        int win;                  // the day won in this start, 0 for none
    };
    const Start starts[] = {
        {{2026, 3, 15, 12, 0, 0}, {}, 45}, {{2026, 3, 16, 12, 0, 0}, {45}, 74},
        {{2027, 1, 1, 0, 0, 5}, {}, 1},    {{2026, 3, 20, 12, 0, 0}, {45, 74}, 79},
        {{2025, 6, 1, 12, 0, 0}, {}, 74},  {{2026, 3, 21, 12, 0, 0}, {45, 74, 79}, 0},
        {{2028, 1, 1, 12, 0, 0}, {}, 0},   {{2027, 5, 5, 12, 0, 0}, {1}, 0},
        {{2025, 7, 1, 12, 0, 0}, {74}, 0},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(std::to_string(start.now.year) + "-" + std::to_string(start.now.month));
        m_clock.now = start.now;
        DailyRecords records(m_prefs, m_clock);
        std::vector<int> solved;
        for (int day = 1; day <= 366; ++day)
            if (records.isPlayCompleteDaily(day)) solved.push_back(day);
        EXPECT_EQ(solved, start.solved);
        EXPECT_EQ(records.TotalGameComplete(), static_cast<int>(start.solved.size()));
        if (start.win > 0) records.RecordWin(start.win, 60, 3);
    }
    EXPECT_EQ(m_prefs.GetInt(kCurrentYearKey), 2028);
    EXPECT_EQ(Stored(), FreshCalendar(366)) << "2028 is the latest year";
    for (const char* key : {"Calendar2025", "Calendar2026", "Calendar2027"})
        EXPECT_TRUE(m_prefs.HasKey(key)) << key;
}

TEST_F(DailyRecordsTest, EachWinKeepsItsTimeAndTheBestStars) {
    DailyRecords records(m_prefs, m_clock);
    const auto entry45 = [this] { return FormatDayEntry(Stored()[44]); };
    records.RecordWin(45, 300, 1);
    EXPECT_EQ(entry45(), "1-300-1");
    records.RecordWin(45, 200, 3);
    EXPECT_EQ(entry45(), "1-200-3");
    records.RecordWin(45, 400, 2);
    EXPECT_EQ(entry45(), "1-400-3");
    EXPECT_EQ(records.TotalGameComplete(), 1);
    EXPECT_EQ(records.getNumberGameInMonth(2), 1);  // 14 February
}

// Damage never costs a solved day: short or malformed texts read what they
// hold, and the next save writes the whole year.
TEST_F(DailyRecordsTest, ADamagedCalendarKeepsItsSolvedDaysAndIsWrittenBackWhole) {
    m_prefs.SetInt(kCurrentYearKey, 2026);
    m_prefs.SetInt(kFirstInstallKey, 1);
    m_prefs.SetString(kCalendarKey, "1-60-3*garbage*1*0-0");
    DailyRecords records(m_prefs, m_clock);
    EXPECT_TRUE(records.isPlayCompleteDaily(1));
    EXPECT_FALSE(records.isPlayCompleteDaily(2));
    EXPECT_TRUE(records.isPlayCompleteDaily(3));
    EXPECT_FALSE(records.isPlayCompleteDaily(300));
    EXPECT_EQ(records.TotalGameComplete(), 2);

    records.RecordWin(74, 90, 2);
    const Calendar stored = Stored();
    ASSERT_EQ(stored.size(), 365u);
    EXPECT_EQ(FormatDayEntry(stored[0]), "1-60-3");
    EXPECT_EQ(FormatDayEntry(stored[1]), "0-0-0");
    EXPECT_EQ(FormatDayEntry(stored[2]), "1-0-0");
    EXPECT_EQ(FormatDayEntry(stored[73]), "1-90-2");
}

TEST_F(DailyRecordsTest, ADamagedYearOrFirstMonthKeepsTheCalendar) {
    { DailyRecords(m_prefs, m_clock).RecordWin(45, 100, 2); }
    m_prefs.SetString(kCurrentYearKey, "twenty");
    m_prefs.SetInt(kFirstInstallKey, -7);
    DailyRecords records(m_prefs, m_clock);
    EXPECT_TRUE(records.isPlayCompleteDaily(45));
    EXPECT_EQ(m_prefs.GetInt(kCurrentYearKey), 2026);
    EXPECT_EQ(records.getFirstInstall(), 1);
    m_prefs.SetInt(kFirstInstallKey, 40);
    EXPECT_EQ(records.getFirstInstall(), 12);
}

// Left open across New Year, the game records day numbers of the new year in
// the old calendar until its next start; a day past its end grows it.
TEST_F(DailyRecordsTest, ADayBeyondTheStoredEntriesIsRecordedAllTheSame) {
    m_prefs.SetString(kCalendarKey, "0-0-0*0-0-0");
    DailyRecords records(m_prefs, m_clock);
    records.RecordWin(366, 50, 1);
    EXPECT_TRUE(records.isPlayCompleteDaily(366));
    EXPECT_EQ(Stored().size(), 366u);
    records.RecordWin(0, 50, 1);
    records.RecordWin(-4, 50, 1);
    EXPECT_EQ(Stored().size(), 366u);
}

// Two games on one store file, as two connections that bypass the store's
// lock, each winning a day: both days stay solved, whichever wrote last.
TEST(DailyRecordsSharedStore, EachGamesWinStaysOnTheCalendar) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.sqlite3");
    FixedClock clock;
    auto firstStore = SqlitePrefs::Open(file).Take();
    DailyRecords first(*firstStore, clock);
    auto secondStore = SqlitePrefs::Open(file).Take();
    DailyRecords second(*secondStore, clock);

    first.RecordWin(70, 95, 3);
    second.RecordWin(72, 120, 2);

    auto afterStore = SqlitePrefs::Open(file).Take();
    const DailyRecords after(*afterStore, clock);
    EXPECT_TRUE(after.isPlayCompleteDaily(70));
    EXPECT_TRUE(after.isPlayCompleteDaily(72));
    EXPECT_EQ(second.TotalGameComplete(), 2) << "the game that wrote last counts both";
}

}  // namespace
}  // namespace tp
