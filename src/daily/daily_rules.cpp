// The daily challenge's rules on plain numbers.
#include "daily/daily_rules.h"

#include <algorithm>

#include "platform/clock.h"

namespace tp {
namespace {

// Days of the year count from 1 and calendar entries from 0, so day 1 reads entry 0. Day 0, a
// negative day or one past the last entry answers false before the index is formed, which lets
// callers walk a range the calendar does not fully cover.
bool IsCountedDay(const Calendar& calendar, int dayOfYear) {
    return dayOfYear >= 1 && dayOfYear <= static_cast<int>(calendar.size()) &&
           calendar[static_cast<std::size_t>(dayOfYear - 1)].Counted();
}

bool IsSolvedDay(const Calendar& calendar, int dayOfYear) {
    return dayOfYear >= 1 && dayOfYear <= static_cast<int>(calendar.size()) &&
           calendar[static_cast<std::size_t>(dayOfYear - 1)].Solved();
}

}  // namespace

std::string MonthName(int month) {
    if (month < 1 || month > 12) return "";
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

// Tested from the highest cup down, as a full month also passes the lower limits. Gold follows the
// month's length: 28 solved is Gold in a 28-day February but Silver in a 31-day month. A length of
// 0 never gives Gold.
CupType CupTypeFor(int solved, int daysInMonth) {
    if (solved >= daysInMonth && daysInMonth > 0) return Gold;
    if (solved >= 20) return Silver;
    if (solved >= 10) return Bronze;
    return None;
}

int CountSolved(const Calendar& calendar, int first, int count) {
    int solved = 0;
    // The end is exclusive: first 32 with count 28 reads days 32 to 59, which is February of a
    // common year.
    for (int day = first; day < first + count; ++day)
        if (IsCountedDay(calendar, day)) ++solved;
    return solved;
}

MonthSummary SummaryOfMonth(const Calendar& calendar, int year, int month) {
    if (month < 1 || month > 12) return {};
    const int days = DaysInMonth(year, month);
    const int solved = CountSolved(calendar, DayOfYear(year, month, 1), days);
    return {solved, CupTypeFor(solved, days), days};
}

Color CupTint(int cup) {
    switch (cup) {
        case Bronze:
            return Color::FromBytes(255, 133, 0, 255);
        case Silver:
            return Color::FromBytes(255, 255, 255, 255);
        case Gold:
            return Color::FromBytes(228, 248, 104, 255);
        default:
            return Color::FromBytes(255, 255, 255, 110);
    }
}

Color CupProgressColor(int solved, int daysInMonth) {
    // A month with no cup yet shows a dark shadow of one: the faint white of
    // the trophies would vanish on the day panel.
    if (solved <= 9) return Color::FromBytes(0, 0, 0, 114);
    // A cup won looks the same here as on the trophies and in the popups.
    return CupTint(CupTypeFor(solved, daysInMonth));
}

std::string MonthReport(int solved, int days, bool ended) {
    std::string report = "Solved " + std::to_string(solved) + " out of " + std::to_string(days);
    // A full month that has ended skips this branch and reaches the Gold line at the bottom. With
    // 23 of 30 solved, an ended month reads "Silver is earned" and a running one "7 until Gold".
    if (ended && solved < days) {
        const char* earned = solved >= 20   ? "Silver is earned"
                             : solved >= 10 ? "Bronze is earned"
                                            : "No cup was earned";
        return report + "\n" + earned;
    }
    if (solved <= 9) return report + "\n" + std::to_string(10 - solved) + " until Bronze";
    if (solved <= 19) return report + "\n" + std::to_string(20 - solved) + " until Silver";
    if (solved < days) return report + "\n" + std::to_string(days - solved) + " until Gold";
    return report + "\nGold is earned";
}

// A cup already won reads as earned, the others count down.
std::array<std::string, 3> CupInfoLines(int solved, int daysInMonth) {
    // With 12 solved in a 31-day month the lines read "Bronze is earned", "8 until Silver" and "19
    // until Gold".
    const auto line = [solved](int needed, const char* cup) {
        if (solved >= needed) return std::string(cup) + " is earned";
        return std::to_string(needed - solved) + " until " + cup;
    };
    return {line(10, "Bronze"), line(20, "Silver"), line(daysInMonth, "Gold")};
}

int DefaultDay(const Calendar& calendar, int firstOfMonth, int today) {
    // When `today` lies before `firstOfMonth` the loop never runs and `today` is returned, solved
    // or not. A day past the calendar's end counts as unsolved, so it can be offered.
    for (int day = today; day >= firstOfMonth; --day)
        if (!IsSolvedDay(calendar, day)) return day;
    return today;
}

}  // namespace tp
