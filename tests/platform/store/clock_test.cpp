// The calendar helpers on dates whose answers are known, and the system clock.
#include "platform/clock.h"
#include "platform/system_clock.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

// Compares the calendar functions with tables of dates worked out beforehand, then checks that the
// real clock returns fields in range. The tables run in loops, so SCOPED_TRACE names the failing
// row. The functions get plain numbers or a LocalDateTime and need no clock, which keeps the first
// three tests independent of the day they run on.
TEST(Calendar, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{2024, true}, Case{2023, false}, Case{1900, false}, Case{2000, true},
                         Case{2100, false}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28);
        EXPECT_EQ(DayOfYear(c.year, 12, 31), c.leap ? 366 : 365);
    }
    EXPECT_EQ(DaysInMonth(2025, 1), 31);
    EXPECT_EQ(DaysInMonth(2025, 4), 30);
    EXPECT_EQ(DaysInMonth(2025, 12), 31);
    // A month outside 1 to 12 gives 0 days instead of an error, so callers can use the result as a
    // bound without checking the month first.
    EXPECT_EQ(DaysInMonth(2025, 13), 0);
    EXPECT_EQ(DaysInMonth(2025, 0), 0);
}

TEST(Calendar, DayOfYearAndWeekdayOfKnownDates) {
    struct Case {
        int year, month, day;
        int dayOfYear;
        int weekday;  // 0 Sunday
    };
    // The two 1 March rows show the leap day: 31 + 29 + 1 = 61 in 2024, but 31 + 28 + 1 = 60 in
    // 2023.
    const Case cases[] = {
        {1970, 1, 1, 1, 4},  {2000, 1, 1, 1, 6}, {2000, 2, 29, 60, 2},   {2024, 3, 1, 61, 5},
        {2023, 3, 1, 60, 3}, {2026, 1, 1, 1, 4}, {2025, 12, 25, 359, 4}, {1900, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DayOfYear(c.year, c.month, c.day), c.dayOfYear);
        EXPECT_EQ(Weekday(c.year, c.month, c.day), c.weekday);
    }
}

TEST(Calendar, AddDaysCrossesMonthsAndYearsBothWaysAndKeepsTheTime) {
    struct Case {
        LocalDateTime from;
        int days;
        int year, month, day;
    };
    // Going back 366 days from 1 March 2024 crosses 29 February and lands on the same date in
    // 2023. From 31 January 2025, 365 of the 400 days reach 31 January 2026, 28 more reach 28
    // February, and the last 7 reach 7 March.
    const Case cases[] = {
        {{2025, 12, 31, 23, 59, 58}, 1, 2026, 1, 1}, {{2026, 1, 1, 0, 0, 0}, -1, 2025, 12, 31},
        {{2024, 2, 28, 12, 0, 0}, 1, 2024, 2, 29},   {{2023, 2, 28, 12, 0, 0}, 1, 2023, 3, 1},
        {{2024, 3, 1, 8, 30, 0}, -366, 2023, 3, 1},  {{2025, 6, 15, 1, 2, 3}, 0, 2025, 6, 15},
        {{2025, 1, 31, 1, 2, 3}, 400, 2026, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        const LocalDateTime to = AddDays(c.from, c.days);
        EXPECT_EQ(
            to, (LocalDateTime{c.year, c.month, c.day, c.from.hour, c.from.minute, c.from.second}));
    }
}

TEST(SystemClock, GivesAValidDate) {
    const LocalDateTime now = SystemClock().Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, DaysInMonth(now.year, now.month));
    EXPECT_LT(now.hour, 24);
}

}  // namespace
}  // namespace tp
