// The device's local calendar and clock. The game reads dates only through this
// service; frame time is pushed into the frame loop instead.
#pragma once

#include <chrono>

namespace tp {

struct LocalDateTime {
    int year = 2026;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() = 0;
};

// Calendar helpers on the proleptic Gregorian calendar.
int DayOfYear(int year, int month, int day);  // 1 January is day 1
int Weekday(int year, int month, int day);    // 0 Sunday to 6 Saturday
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
// The date `days` days after (or before, when negative) the given one; the time
// of day is kept.
LocalDateTime AddDays(const LocalDateTime& date, int days);

}  // namespace tp
