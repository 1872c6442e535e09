// The daily calendar's stored text: written and read back, and every kind of
// damage read without losing a solved day.
#include <gtest/gtest.h>

#include "records/daily_calendar.h"

namespace tp {
namespace {

TEST(DailyCalendarTest, AFreshYearIsOneUnsolvedEntryPerDay) {
    // The second argument of ParseCalendar and the argument here count days; a fresh day is five
    // characters, so 365 days with 364 separators between them make 2189 and no trailing "*".
    const std::string text = FormatCalendar(FreshCalendar(3));
    EXPECT_EQ(text, "0-0-0*0-0-0*0-0-0");
    EXPECT_EQ(FormatCalendar(FreshCalendar(365)).size(), 365 * 5 + 364u);
}

TEST(DailyCalendarTest, ReadsAndWritesBackWhatItWrote) {
    const std::string text = "1-245-2*0-0-0*1-30-3";
    const Calendar calendar = ParseCalendar(text, 3);
    ASSERT_EQ(calendar.size(), 3u);
    EXPECT_EQ(calendar[0], (DayEntry{"1", 245, 2}));
    EXPECT_TRUE(calendar[0].Solved() && calendar[0].Counted());
    // The middle entry keeps its place although unsolved, since a day is found by its position
    // alone.
    EXPECT_FALSE(calendar[1].Solved());
    EXPECT_EQ(FormatCalendar(calendar), text);
}

// A flag other than "0" shows the tick; only "1" counts.
TEST(DailyCalendarTest, AFlagOtherThanOneIsSolvedButNotCounted) {
    const DayEntry entry = ParseDayEntry("2-10-1");
    EXPECT_TRUE(entry.Solved());
    EXPECT_FALSE(entry.Counted());
    EXPECT_EQ(FormatDayEntry(entry), "2-10-1");
}

TEST(DailyCalendarTest, DamagedEntriesKeepWhatIsSoundAndReadTheRestAsUnsolved) {
    struct Case {
        const char* stored;
        DayEntry read;
    };
    // Each field falls back by itself: "yes" becomes "0" but its 5 and 1 stay, 9 comes down to 3,
    // and a number too large for an int reads as 0. In "1--2" the empty middle field still holds
    // its place, so 2 remains the third figure. A fourth field is dropped.
    for (const Case& c :
         {Case{"", {"0", 0, 0}}, Case{"1", {"1", 0, 0}}, Case{"1-300", {"1", 300, 0}},
          Case{"1-x-2", {"1", 0, 2}}, Case{"yes-5-1", {"0", 5, 1}}, Case{"1-5-9", {"1", 5, 3}},
          Case{"1-99999999999-1", {"1", 0, 1}}, Case{"1--2", {"1", 0, 2}},
          Case{"1-20-2-7", {"1", 20, 2}}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ParseDayEntry(c.stored), c.read);
    }
}

TEST(DailyCalendarTest, AShortTextIsPaddedAndALongOneKeepsItsEntries) {
    const Calendar shortOne = ParseCalendar("1-50-3*0-0-0", 365);
    ASSERT_EQ(shortOne.size(), 365u);
    EXPECT_EQ(shortOne[0], (DayEntry{"1", 50, 3}));
    EXPECT_FALSE(shortOne[364].Solved());

    // Three entries for a two-day year stay three: cutting to the length asked for would lose the
    // solved last day.
    const Calendar longOne = ParseCalendar("0-0-0*0-0-0*1-7-1", 2);
    ASSERT_EQ(longOne.size(), 3u);
    EXPECT_TRUE(longOne[2].Counted());

    EXPECT_EQ(ParseCalendar("", 365).size(), 365u);
    // Two separators bound three empty entries, so the result is longer than the one day asked
    // for.
    EXPECT_EQ(ParseCalendar("**", 1).size(), 3u);
}

TEST(DailyCalendarTest, TheLatestYearKeepsTheOldKeyAndEveryOtherYearItsOwn) {
    EXPECT_EQ(CalendarKeyFor(2026, 2026), "Calendar");
    // The second argument is the latest year. Only an equal year gets the bare key; a year after
    // it, such as 2027, carries its number just as an earlier one does.
    EXPECT_EQ(CalendarKeyFor(2025, 2026), "Calendar2025");
    EXPECT_EQ(CalendarKeyFor(2027, 2026), "Calendar2027");
}

}  // namespace
}  // namespace tp
