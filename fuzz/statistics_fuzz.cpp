// Arbitrary bytes as a mode's stored statistics: reading must never crash, every
// figure read is a real one, what is written reads back as itself, and a win
// written over the damaged text adds one win and keeps every other figure.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/memory_prefs.h"
#include "records/statistics.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tp::ModeStatistics read = tp::ParseStatistics(text);
    for (const int figure : {read.played, read.won, read.streak, read.bestStreak, read.bestSeconds,
                             read.wonWinnableOnly, read.wonAnyDeal})
        Check(figure >= 0);
    Check(read.totalSeconds >= 0);
    Check(tp::AverageSeconds(read) >= 0);
    Check(tp::WinPercent(read) >= 0 && tp::WinPercent(read) <= 100);
    Check(tp::ParseStatistics(tp::FormatStatistics(read)) == read);

    tp::MemoryPrefs prefs;
    prefs.SetString(tp::StatisticsKey(tp::Classis), text);
    tp::NoteDealWon(prefs, tp::Classis, 30);
    const tp::ModeStatistics after = tp::ReadStatistics(prefs, tp::Classis);
    Check(after.won == (read.won < INT_MAX ? read.won + 1 : INT_MAX));
    Check(after.played >= read.played);
    Check(after.bestStreak >= read.bestStreak);
    Check(after.totalSeconds >= read.totalSeconds);
    return 0;
}
