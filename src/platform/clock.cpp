// Calendar arithmetic on std::chrono's civil calendar, which counts days the
// same way on every platform and needs no time zone.
#include "platform/clock.h"

namespace tp {
namespace {

namespace chrono = std::chrono;

chrono::month MonthOf(int month) {
    return chrono::month{static_cast<unsigned>(month)};
}

// A day past the end of its month rolls over into the next one, the way
// chrono turns a year, month and day into a count of days.
chrono::sys_days ToDays(int year, int month, int day) {
    const chrono::year_month_day first{chrono::year{year}, MonthOf(month), chrono::day{1}};
    return chrono::sys_days{first} + chrono::days{day - 1};
}

}  // namespace

bool IsLeapYear(int year) {
    return chrono::year{year}.is_leap();
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const chrono::year_month_day_last last{chrono::year{year},
                                           chrono::month_day_last{MonthOf(month)}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DayOfYear(int year, int month, int day) {
    return static_cast<int>((ToDays(year, month, day) - ToDays(year, 1, 1)).count()) + 1;
}

int Weekday(int year, int month, int day) {
    return static_cast<int>(chrono::weekday{ToDays(year, month, day)}.c_encoding());
}

LocalDateTime AddDays(const LocalDateTime& date, int days) {
    const chrono::year_month_day moved{ToDays(date.year, date.month, date.day) +
                                       chrono::days{days}};
    LocalDateTime result = date;
    result.year = static_cast<int>(moved.year());
    result.month = static_cast<int>(static_cast<unsigned>(moved.month()));
    result.day = static_cast<int>(static_cast<unsigned>(moved.day()));
    return result;
}

}  // namespace tp
