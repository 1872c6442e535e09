// The rules of the daily challenge that depend on nothing but numbers: the cup a
// month has earned, its colours, the month report, the cup popup's lines, the
// default day to offer and the daily banner's text.
#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"
#include "records/daily_calendar.h"

namespace tp {

// Stored as numbers in the month summary.
enum CupType { None = 1, Bronze = 2, Silver = 3, Gold = 4 };

inline constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The name of month 1 to 12; "" for any other number.
std::string MonthName(int month);

// Days won of a month, its cup and its length.
struct MonthSummary {
    int solved = 0;
    int cup = None;
    int days = 0;
};

CupType CupTypeFor(int solved, int daysInMonth);

// Days of `calendar` from day-of-year `first` for `count` days whose flag is "1";
// days beyond the calendar count as unsolved.
int CountSolved(const Calendar& calendar, int first, int count);

// The summary of month 1 to 12 of `year`.
MonthSummary SummaryOfMonth(const Calendar& calendar, int year, int month);

// The tint of a cup picture that shows a cup type (result popup, celebration,
// trophies); an unknown type tints as None.
Color CupTint(int cup);
// The daily screen's cup, coloured by how far the shown month has come: the
// tint of the cup it has won, or a dark shadow before the first.
Color CupProgressColor(int solved, int daysInMonth);

// "Solved n out of d" and, on the next line, what the next cup needs; of a
// month that has ended, which cup it earned, since no more can be won.
std::string MonthReport(int solved, int days, bool ended = false);

// The cup popup's three lines: Bronze, Silver, Gold; "... is earned" for each
// cup already won.
std::array<std::string, 3> CupInfoLines(int solved, int daysInMonth);

// The newest unsolved day from `today` back to `firstOfMonth` (days of the
// year); `today` when all of them are solved.
int DefaultDay(const Calendar& calendar, int firstOfMonth, int today);

}  // namespace tp
