// Arbitrary bytes as the stored daily calendar, with its companions "FirstInstall"
// and "KEY_CURRENT_YEAR" taken from the input: reading must never fail and must
// give at least a year of days; what was read must be written into a text that
// reads as the same calendar; and recording wins and counting months on whatever
// was stored must stay safe and keep every solved day: in the calendar played,
// or, when the stored year is an earlier one, which starts a fresh calendar,
// under that year's own key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "daily/daily_records.h"
#include "fuzz_check.h"
#include "platform/store/memory_prefs.h"
#include "records/daily_calendar.h"

namespace {

using tp::fuzz::Check;
using tp::fuzz::NumberAt;

struct FixedClock final : tp::Clock {
    tp::LocalDateTime Now() override { return {2028, 7, 9, 12, 0, 0}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const tp::Calendar calendar = tp::ParseCalendar(text, 366);
    Check(calendar.size() >= 366);
    const tp::Calendar again = tp::ParseCalendar(tp::FormatCalendar(calendar), 366);
    Check(again == calendar);

    tp::MemoryPrefs prefs;
    FixedClock clock;
    // Mostly this year's calendar; otherwise any year, earlier or later.
    const int storedYear = NumberAt(text, 20) % 4 == 0 ? 2028 : NumberAt(text, 20);
    prefs.SetInt(tp::kCurrentYearKey, storedYear);
    prefs.SetInt(tp::kFirstInstallKey, NumberAt(text, 0));
    prefs.SetString(tp::kCalendarKey, text);
    tp::DailyRecords records(prefs, clock);
    Check(records.getFirstInstall() >= 1 && records.getFirstInstall() <= 12);
    // A stored year that is no year (0 or less) is taken for this one.
    const bool kept = storedYear <= 0 || storedYear >= 2028;
    if (!kept) Check(records.getTotalGameComplete() == 0);
    for (int month = -1; month <= 13; ++month) (void)records.getNumOfGameInMonth(month);
    (void)records.DefaultDay(NumberAt(text, 4));

    // A day and a result taken from the input, as a broken selection might give.
    const int day = NumberAt(text, 8) % 1000;
    records.RecordWin(day, NumberAt(text, 12), NumberAt(text, 16));
    const std::string key =
        kept ? std::string(tp::kCalendarKey) : tp::CalendarKeyFor(storedYear, 2028);
    const tp::Calendar stored = tp::ParseCalendar(prefs.GetString(key), 0);
    for (std::size_t i = 0; i < calendar.size(); ++i)
        if (calendar[i].Solved()) Check(i < stored.size() && stored[i].Solved());
    if (day >= 1) Check(records.isPlayCompleteDaily(day));
    return 0;
}
