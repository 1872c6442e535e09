// The daily calendar of a year as stored: one entry per day of the year, joined
// by "*", each entry a solved flag, the time of the last win and the best stars
// joined by "-" ("1-245-2"). Reading never fails: whatever is stored, the days it
// holds soundly keep what they say and the rest read as unsolved.
//
// Every year's calendar is kept. The latest year the game has been started in
// ("KEY_CURRENT_YEAR") has its calendar under "Calendar", where it has always
// been; each other year under "Calendar" followed by the year ("Calendar2026").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tp {

inline constexpr std::string_view kCalendarKey = "Calendar";
inline constexpr std::string_view kCurrentYearKey = "KEY_CURRENT_YEAR";
inline constexpr std::string_view kFirstInstallKey = "FirstInstall";
// The day of the year the daily slot's saved deal was dealt for.
inline constexpr std::string_view kSetDateKey = "setDate";

inline constexpr int kMaxDayStars = 3;

// The key of `year`'s calendar when `latestYear` is the latest year started in.
std::string CalendarKeyFor(int year, int latestYear);

struct DayEntry {
    // "1" once the day has been won; a stored flag other than "0" still shows
    // the tick, but only "1" counts towards the totals.
    std::string flag = "0";
    int time = 0;   // seconds of the most recent win
    int stars = 0;  // the best stars, 0 to 3

    bool Solved() const { return flag != "0"; }
    bool Counted() const { return flag == "1"; }
    friend bool operator==(const DayEntry&, const DayEntry&) = default;
};

// Index d - 1 holds day-of-year d.
using Calendar = std::vector<DayEntry>;

Calendar FreshCalendar(int days);

// A flag that is not a decimal number reads as "0", a time or star count that
// is missing or not a number as 0, stars above 3 as 3.
DayEntry ParseDayEntry(std::string_view entry);
std::string FormatDayEntry(const DayEntry& entry);

// The stored text, padded with unsolved days to at least `days` entries; a
// longer text keeps its extra entries.
Calendar ParseCalendar(std::string_view text, int days);
std::string FormatCalendar(const Calendar& calendar);

}  // namespace tp
