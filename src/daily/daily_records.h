// The daily calendar kept in the preferences store: created at the first start,
// read into memory, and each recorded win marked on the calendar as stored at
// that moment. Each year has its own: the clock's year at start is the year
// shown and played, a later year than any before starts a new calendar, and an
// earlier one (a clock set back) finds its own calendar again, the later ones
// staying as they were. It also answers the month and year counts the daily
// and trophy screens show.
#pragma once

#include <array>

#include "daily/daily_rules.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "records/daily_calendar.h"

namespace tp {

class DailyRecords {
public:
    // The creation steps: the year's length, the three keys when missing, the
    // roll-over into a later year, and the clock's year's calendar.
    DailyRecords(Preferences& prefs, Clock& clock);

    // The game left open into another year takes that year's calendar, as a
    // start would; whether the year changed.
    bool FollowClock();

    bool isPlayCompleteDaily(int day) const;
    int getNumberGameInMonth(int month) const;
    // The month's solved days, its cup and its length.
    std::array<int, 3> getNumOfGameInMonth(int month) const;
    MonthSummary Summary(int month) const;
    // Counts the year's solved days again and keeps the count.
    int getTotalGameComplete();
    int TotalGameComplete() const { return m_totalGameComplete; }
    // The first month offered: "FirstInstall" in the latest year started in,
    // January in any year before it.
    int getFirstInstall() const;
    int getMonthFirstInstall() const { return getFirstInstall(); }

    // Records a win of day-of-year `day`: flag 1, the time, the best stars;
    // saved at once. A day before 1 January records nothing.
    void RecordWin(int day, int time, int star);

    // The default day to offer: the newest unsolved day of `month` up to today.
    int DefaultDay(int month) const;

    void initTotalDay();
    void initKeyCalendar();
    void getCalendarData();
    void checkDateTime();
    void resetData();
    void saveData();

    const Calendar& Data() const { return m_data; }
    int TotalDay() const { return m_totalDay; }
    // The year shown and played, the clock's at start: every month is counted in it.
    int Year() const { return m_year; }

private:
    // The year whose calendar is under "Calendar" (the year shown, when the
    // stored one is no year).
    int LatestYear() const;
    std::string CalendarKey() const { return CalendarKeyFor(m_year, LatestYear()); }

    Preferences& m_prefs;
    Clock& m_clock;
    int m_year;
    Calendar m_data;
    int m_totalDay = 365;
    int m_totalGameComplete = 0;
};

}  // namespace tp
