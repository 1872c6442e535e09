// Reading and writing the daily calendar's stored text.
#include "records/daily_calendar.h"

#include <algorithm>

namespace tp {
namespace {

// Nine digits at most, so that the number fits an int with room to spare.
constexpr std::size_t kMaxDigits = 9;

bool IsNumber(std::string_view text) {
    // The length is tested as well as the digits, so NumberOr0 can't overflow: ten digits read as
    // 0. Leading zeros pass.
    return !text.empty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int NumberOr0(std::string_view text) {
    if (!IsNumber(text)) return 0;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

// The pieces of `text` between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // There is at least one piece, even for an empty text, so ParseDayEntry may take the first
    // unasked. The pieces point into `text` and must not outlive it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string CalendarKeyFor(int year, int latestYear) {
    if (year == latestYear) return std::string(kCalendarKey);
    return std::string(kCalendarKey) + std::to_string(year);
}

Calendar FreshCalendar(int days) {
    // A negative count cast to an unsigned size would ask for a huge calendar.
    return Calendar(static_cast<std::size_t>(std::max(days, 0)));
}

DayEntry ParseDayEntry(std::string_view entry) {
    const std::vector<std::string_view> fields = Split(entry, '-');
    DayEntry day;
    // The flag stays text, so a stored "2" is written back as it was.
    if (IsNumber(fields[0])) day.flag = std::string(fields[0]);
    if (fields.size() > 1) day.time = NumberOr0(fields[1]);
    // A minus sign is a separator too: "1--5-2" splits into "1", "", "5", "2", giving time 0 and
    // stars 5, cut to 3.
    if (fields.size() > 2) day.stars = std::min(NumberOr0(fields[2]), kMaxDayStars);
    return day;
}

std::string FormatDayEntry(const DayEntry& entry) {
    return entry.flag + "-" + std::to_string(entry.time) + "-" + std::to_string(entry.stars);
}

Calendar ParseCalendar(std::string_view text, int days) {
    Calendar calendar;
    // Split would make one entry out of an empty text, even for 0 days.
    if (!text.empty())
        for (std::string_view entry : Split(text, '*')) calendar.push_back(ParseDayEntry(entry));
    // Getting past this test means `days` is above 0, so the cast below is sound.
    if (calendar.size() < static_cast<std::size_t>(std::max(days, 0)))
        calendar.resize(static_cast<std::size_t>(days));
    return calendar;
}

std::string FormatCalendar(const Calendar& calendar) {
    std::string text;
    for (std::size_t i = 0; i < calendar.size(); ++i) {
        // A "*" after the last entry would read back as one more day.
        if (i > 0) text += '*';
        text += FormatDayEntry(calendar[i]);
    }
    return text;
}

}  // namespace tp
