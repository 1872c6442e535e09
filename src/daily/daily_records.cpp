// The daily calendar's life in the preferences store.
#include "daily/daily_records.h"

#include <algorithm>

#include "records/stored_change.h"

namespace tp {

DailyRecords::DailyRecords(Preferences& prefs, Clock& clock)
    : m_prefs(prefs), m_clock(clock), m_year(clock.Now().year) {
    initTotalDay();
    initKeyCalendar();
    checkDateTime();
    getCalendarData();
    getTotalGameComplete();
}

bool DailyRecords::FollowClock() {
    const int year = m_clock.Now().year;
    if (year == m_year) return false;
    m_year = year;
    initTotalDay();
    checkDateTime();
    getCalendarData();
    getTotalGameComplete();
    return true;
}

int DailyRecords::LatestYear() const {
    const int stored = m_prefs.GetInt(kCurrentYearKey);
    return stored > 0 ? stored : m_year;
}

void DailyRecords::initTotalDay() {
    m_totalDay = IsLeapYear(Year()) ? 366 : 365;
}

void DailyRecords::initKeyCalendar() {
    const LocalDateTime now = m_clock.Now();
    if (!m_prefs.HasKey(kCalendarKey))
        m_prefs.SetString(kCalendarKey, FormatCalendar(FreshCalendar(m_totalDay)));
    if (!m_prefs.HasKey(kCurrentYearKey)) m_prefs.SetInt(kCurrentYearKey, now.year);
    if (!m_prefs.HasKey(kFirstInstallKey)) m_prefs.SetInt(kFirstInstallKey, now.month);
}

// A stored text too short for the year reads its missing days as unsolved; they
// are written with the rest at the next save.
// A year without a stored calendar (one before the first start) reads as fresh,
// and is written at its first win.
void DailyRecords::getCalendarData() {
    m_data = ParseCalendar(m_prefs.GetString(CalendarKey()), m_totalDay);
}

// A later year moves the latest calendar to its own year's key and starts a new
// one; a clock set back changes nothing stored, its year's calendar is read
// from its own key. A stored year that is no year at all (0, or not a number) is
// taken for this one, so that a damaged key costs no solved day.
void DailyRecords::checkDateTime() {
    const int stored = m_prefs.GetInt(kCurrentYearKey);
    if (stored <= 0) {
        m_prefs.SetInt(kCurrentYearKey, m_year);
        return;
    }
    if (stored >= m_year) return;
    PrefsTransaction transaction(m_prefs);
    m_prefs.SetString(CalendarKeyFor(stored, m_year), m_prefs.GetString(kCalendarKey));
    // A calendar already kept for the new year under its own key moves with it.
    const std::string ownKey = CalendarKeyFor(m_year, stored);
    const bool kept = m_prefs.HasKey(ownKey);
    m_data =
        kept ? ParseCalendar(m_prefs.GetString(ownKey), m_totalDay) : FreshCalendar(m_totalDay);
    if (kept) m_prefs.DeleteKey(ownKey);
    m_prefs.SetInt(kCurrentYearKey, m_year);
    m_prefs.SetInt(kFirstInstallKey, 1);
    saveData();
    transaction.Commit();
}

void DailyRecords::resetData() {
    m_data = FreshCalendar(m_totalDay);
    saveData();
}

void DailyRecords::saveData() {
    m_prefs.SetString(CalendarKey(), FormatCalendar(m_data));
}

bool DailyRecords::isPlayCompleteDaily(int day) const {
    return day >= 1 && day <= static_cast<int>(m_data.size()) &&
           m_data[static_cast<std::size_t>(day - 1)].Solved();
}

MonthSummary DailyRecords::Summary(int month) const {
    return SummaryOfMonth(m_data, Year(), month);
}

int DailyRecords::getNumberGameInMonth(int month) const {
    return Summary(month).solved;
}

std::array<int, 3> DailyRecords::getNumOfGameInMonth(int month) const {
    const MonthSummary summary = Summary(month);
    return {summary.solved, summary.cup, summary.days};
}

int DailyRecords::getTotalGameComplete() {
    m_totalGameComplete = CountSolved(m_data, 1, m_totalDay);
    return m_totalGameComplete;
}

// A stored month outside 1 to 12 reads as the nearest month.
int DailyRecords::getFirstInstall() const {
    if (m_year < LatestYear()) return 1;
    return std::clamp(m_prefs.GetInt(kFirstInstallKey), 1, 12);
}

// A day beyond the stored entries (the game left open across New Year) grows
// the calendar to hold it.
void DailyRecords::RecordWin(int day, int time, int star) {
    if (day < 1) return;
    // Marked on the calendar as stored now, which another game on the same
    // store may have changed since it was read.
    ChangeStoredText(m_prefs, CalendarKey(), [&](const std::string& stored) {
        m_data = ParseCalendar(stored, m_totalDay);
        if (day > static_cast<int>(m_data.size())) m_data.resize(static_cast<std::size_t>(day));
        DayEntry& entry = m_data[static_cast<std::size_t>(day - 1)];
        entry.flag = "1";
        entry.time = std::max(time, 0);
        if (star > entry.stars) entry.stars = std::min(star, kMaxDayStars);
        return FormatCalendar(m_data);
    });
    getTotalGameComplete();
}

int DailyRecords::DefaultDay(int month) const {
    const LocalDateTime now = m_clock.Now();
    const int today = DayOfYear(now.year, now.month, now.day);
    const int first = month >= 1 && month <= 12 ? DayOfYear(m_year, month, 1) : today;
    return tp::DefaultDay(m_data, first, today);
}

}  // namespace tp
