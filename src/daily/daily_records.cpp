// The daily calendar's life in the preferences store.
#include "daily/daily_records.h"

#include <algorithm>

#include "records/stored_change.h"

namespace tp {

DailyRecords::DailyRecords(Preferences& prefs, Clock& clock) : m_prefs(prefs), m_clock(clock) {
    initTotalDay();
    initKeyCalendar();
    getCalendarData();
    checkDateTime();
    getTotalGameComplete();
}

int DailyRecords::Year() const {
    return m_clock.Now().year;
}

void DailyRecords::initTotalDay() {
    totalDay = IsLeapYear(Year()) ? 366 : 365;
}

void DailyRecords::initKeyCalendar() {
    const LocalDateTime now = m_clock.Now();
    if (!m_prefs.HasKey(kCalendarKey))
        m_prefs.SetString(kCalendarKey, FormatCalendar(FreshCalendar(totalDay)));
    if (!m_prefs.HasKey(kCurrentYearKey)) m_prefs.SetInt(kCurrentYearKey, now.year);
    if (!m_prefs.HasKey(kFirstInstallKey)) m_prefs.SetInt(kFirstInstallKey, now.month);
}

// A stored text too short for the year reads its missing days as unsolved; they
// are written with the rest at the next save.
void DailyRecords::getCalendarData() {
    mData = ParseCalendar(m_prefs.GetString(kCalendarKey), totalDay);
}

// Only a later year starts a new calendar; a clock set back keeps the stored one.
// A stored year that is no year at all (0, or not a number) is taken for this
// one, so that a damaged key costs no solved day.
void DailyRecords::checkDateTime() {
    const int year = Year();
    const int stored = m_prefs.GetInt(kCurrentYearKey);
    if (stored <= 0) {
        m_prefs.SetInt(kCurrentYearKey, year);
        return;
    }
    if (stored >= year) return;
    m_prefs.SetInt(kCurrentYearKey, year);
    m_prefs.SetInt(kFirstInstallKey, 1);
    resetData();
}

void DailyRecords::resetData() {
    mData = FreshCalendar(totalDay);
    saveData();
}

void DailyRecords::saveData() {
    m_prefs.SetString(kCalendarKey, FormatCalendar(mData));
}

bool DailyRecords::isPlayCompleteDaily(int day) const {
    return day >= 1 && day <= static_cast<int>(mData.size()) &&
           mData[static_cast<std::size_t>(day - 1)].Solved();
}

MonthSummary DailyRecords::Summary(int month) const {
    return SummaryOfMonth(mData, Year(), month);
}

int DailyRecords::getNumberGameInMonth(int month) const {
    return Summary(month).solved;
}

std::array<int, 3> DailyRecords::getNumOfGameInMonth(int month) const {
    const MonthSummary summary = Summary(month);
    return {summary.solved, summary.cup, summary.days};
}

int DailyRecords::getTotalGameComplete() {
    totalGameComplete = CountSolved(mData, 1, totalDay);
    return totalGameComplete;
}

// A stored month outside 1 to 12 reads as the nearest month.
int DailyRecords::getFirstInstall() const {
    return std::clamp(m_prefs.GetInt(kFirstInstallKey), 1, 12);
}

// A day beyond the stored entries (the game left open across New Year) grows
// the calendar to hold it.
void DailyRecords::RecordWin(int day, int time, int star) {
    if (day < 1) return;
    // Marked on the calendar as stored now, which another game on the same
    // store may have changed since it was read.
    ChangeStoredText(m_prefs, kCalendarKey, [&](const std::string& stored) {
        mData = ParseCalendar(stored, totalDay);
        if (day > static_cast<int>(mData.size())) mData.resize(static_cast<std::size_t>(day));
        DayEntry& entry = mData[static_cast<std::size_t>(day - 1)];
        entry.flag = "1";
        entry.time = std::max(time, 0);
        if (star > entry.stars) entry.stars = std::min(star, kMaxDayStars);
        return FormatCalendar(mData);
    });
    getTotalGameComplete();
}

int DailyRecords::DefaultDay(int month) const {
    const LocalDateTime now = m_clock.Now();
    const int today = DayOfYear(now.year, now.month, now.day);
    const int first = month >= 1 && month <= 12 ? DayOfYear(now.year, month, 1) : today;
    return tp::DefaultDay(mData, first, today);
}

}  // namespace tp
