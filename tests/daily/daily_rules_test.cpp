// The daily challenge's rules on numbers: cups, colours, the month report, the
// cup popup's lines and the default day.
#include <gtest/gtest.h>

#include "daily/daily_rules.h"

namespace tp {
namespace {

// Checks the functions that turn a count of solved days, or the flags of a calendar, into a cup, a
// colour, a text or the day to offer. They need no game, store or clock: each test passes plain
// numbers or a calendar built in memory, where day n of the year sits at index n - 1. The cases
// lie on both sides of the limits, which are 10 days for bronze, 20 for silver and the whole month
// for gold.
TEST(DailyRulesTest, CupsOfAThirtyDayMonth) {
    struct Case {
        int solved;
        int cup;
    };
    for (const Case c : {Case{0, None}, Case{9, None}, Case{10, Bronze}, Case{19, Bronze},
                         Case{20, Silver}, Case{29, Silver}, Case{30, Gold}}) {
        EXPECT_EQ(CupTypeFor(c.solved, 30), c.cup) << c.solved;
        EXPECT_EQ(CupTint(c.cup), CupTint(CupTypeFor(c.solved, 30)));
    }
    EXPECT_EQ(CupTint(Bronze), Color::FromBytes(255, 133, 0, 255));
    EXPECT_EQ(CupTint(Gold), Color::FromBytes(228, 248, 104, 255));
    EXPECT_EQ(CupTint(None), Color::FromBytes(255, 255, 255, 110));
    // A number that is no cup falls back to the colour of no cup.
    EXPECT_EQ(CupTint(7), CupTint(None));
}

// Each cup won is coloured on the calendar as the trophies colour it.
TEST(DailyRulesTest, TheDailyScreensCupColourFollowsTheMonthsProgress) {
    struct Case {
        int solved, days, cup;
    };
    // Below ten days the daily screen has a dark colour of its own, not the pale tint that CupTint
    // gives for None.
    EXPECT_EQ(CupProgressColor(9, 31), Color::FromBytes(0, 0, 0, 114));
    // Gold depends on the length of the month: 28 of 28 earns it, while 30 of 31 is still silver.
    for (const Case c : {Case{10, 31, Bronze}, Case{19, 31, Bronze}, Case{20, 31, Silver},
                         Case{30, 31, Silver}, Case{31, 31, Gold}, Case{28, 28, Gold}})
        EXPECT_EQ(CupProgressColor(c.solved, c.days), CupTint(c.cup)) << c.solved << "/" << c.days;
    EXPECT_NE(CupTint(Silver), CupTint(Gold)) << "silver and gold look alike";
}

TEST(DailyRulesTest, MonthReportNamesWhatTheNextCupNeeds) {
    // The count runs to the next cup only: 12 solved gives 20 - 12 = 8 until silver, and 25 gives
    // 31 - 25 = 6 until gold.
    EXPECT_EQ(MonthReport(0, 31), "Solved 0 out of 31\n10 until Bronze");
    EXPECT_EQ(MonthReport(12, 31), "Solved 12 out of 31\n8 until Silver");
    EXPECT_EQ(MonthReport(25, 31), "Solved 25 out of 31\n6 until Gold");
    EXPECT_EQ(MonthReport(28, 28), "Solved 28 out of 28\nGold is earned");
}

// A month that has ended no longer counts down to cups it can't win.
TEST(DailyRulesTest, TheReportOfAnEndedMonthSaysWhatItEarned) {
    struct Case {
        int solved, days;
        const char* report;
    };
    // The third argument of MonthReport marks the month as ended, so 9 of 31 reads as no cup and
    // not as 1 until Bronze.
    for (const Case c : {Case{0, 31, "Solved 0 out of 31\nNo cup was earned"},
                         Case{9, 31, "Solved 9 out of 31\nNo cup was earned"},
                         Case{10, 31, "Solved 10 out of 31\nBronze is earned"},
                         Case{19, 30, "Solved 19 out of 30\nBronze is earned"},
                         Case{20, 31, "Solved 20 out of 31\nSilver is earned"},
                         Case{30, 31, "Solved 30 out of 31\nSilver is earned"},
                         Case{28, 28, "Solved 28 out of 28\nGold is earned"}})
        EXPECT_EQ(MonthReport(c.solved, c.days, true), c.report) << c.solved << " of " << c.days;
}

// Each cup reads as earned once won, "Bronze" spelt right.
TEST(DailyRulesTest, CupPopupLinesReadEachCupWonAsEarned) {
    using Lines = std::array<std::string, 3>;
    EXPECT_EQ(CupInfoLines(0, 31), (Lines{"10 until Bronze", "20 until Silver", "31 until Gold"}));
    // The three lines count separately from the same total: 10 - 3, 20 - 3 and 31 - 3.
    EXPECT_EQ(CupInfoLines(3, 31), (Lines{"7 until Bronze", "17 until Silver", "28 until Gold"}));
    EXPECT_EQ(CupInfoLines(10, 31),
              (Lines{"Bronze is earned", "10 until Silver", "21 until Gold"}));
    EXPECT_EQ(CupInfoLines(20, 30),
              (Lines{"Bronze is earned", "Silver is earned", "10 until Gold"}));
    EXPECT_EQ(CupInfoLines(30, 30),
              (Lines{"Bronze is earned", "Silver is earned", "Gold is earned"}));
}

// Days 10 to 12 of a month beginning on day-of-year 60, today the 12th (71).
TEST(DailyRulesTest, TheDefaultDayIsTheNewestUnsolvedDayUpToToday) {
    Calendar calendar = FreshCalendar(365);
    // Solving days 69 to 71 leaves 68 as the newest unsolved day.
    for (int day = 69; day <= 71; ++day) calendar[static_cast<std::size_t>(day - 1)].flag = "1";
    EXPECT_EQ(DefaultDay(calendar, 60, 71), 68) << "the 9th";
    for (int day = 60; day <= 71; ++day) calendar[static_cast<std::size_t>(day - 1)].flag = "1";
    EXPECT_EQ(DefaultDay(calendar, 60, 71), 71) << "all solved: today";
    // Day 400 has no entry among the 365, so it must count as unsolved without being read from the
    // calendar.
    EXPECT_EQ(DefaultDay(calendar, 1, 400), 400) << "a day beyond the calendar is unsolved";
}

TEST(DailyRulesTest, MonthSummaryCountsOnlyFlagsOfOne) {
    Calendar calendar = FreshCalendar(365);
    calendar[59].flag = "1";  // 1 March 2026
    // A flag of 2 is not a win, and index 90 already belongs to April, so only indexes 59 and 89
    // count for March.
    calendar[60].flag = "2";
    calendar[89].flag = "1";  // 31 March
    calendar[90].flag = "1";  // 1 April
    const MonthSummary march = SummaryOfMonth(calendar, 2026, 3);
    EXPECT_EQ(march.solved, 2);
    EXPECT_EQ(march.cup, None);
    EXPECT_EQ(march.days, 31);
    // The length of the month comes from the year passed in, not from the calendar, which has 365
    // entries here although 2028 is a leap year.
    EXPECT_EQ(SummaryOfMonth(calendar, 2028, 2).days, 29);
}

}  // namespace
}  // namespace tp
