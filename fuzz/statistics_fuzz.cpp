// Arbitrary bytes as a mode's stored statistics, with the mark of its deal taken
// from the input: reading must never crash, every figure read is a real one,
// what is written reads back as itself, a win written over the damaged text adds
// one win and keeps every other figure, and a deal dealt, played and won or lost
// over whatever was stored only ever adds to the figures.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/store/memory_prefs.h"
#include "records/statistics.h"

namespace {

using tp::fuzz::Check;
using tp::fuzz::NumberAt;

bool NoneNegative(const tp::ModeStatistics& stats) {
    for (const int figure : {stats.played, stats.won, stats.streak, stats.bestStreak,
                             stats.bestSeconds, stats.wonWinnableOnly, stats.wonAnyDeal})
        if (figure < 0) return false;
    return stats.totalSeconds >= 0;
}

void CheckReadAndWritten(std::string_view text) {
    const tp::ModeStatistics read = tp::ParseStatistics(text);
    Check(NoneNegative(read));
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
}

void CheckDealLife(std::string_view text) {
    const tp::ModeStatistics read = tp::ParseStatistics(text);
    tp::MemoryPrefs prefs;
    const tp::GameMode mode = tp::Arcade;
    prefs.SetString(tp::StatisticsKey(mode), text);
    prefs.SetInt(tp::DealMarkKey(mode), NumberAt(text, 0));
    tp::NoteDealDealt(prefs, mode);
    tp::NoteDealPlayed(prefs, mode);
    const tp::ModeStatistics played = tp::ReadStatistics(prefs, mode);
    Check(NoneNegative(played) && played.played >= read.played);
    if (NumberAt(text, 4) % 2 == 0)
        tp::NoteDealWon(prefs, mode, NumberAt(text, 8));
    else
        tp::NoteDealLost(prefs, mode);
    const tp::ModeStatistics ended = tp::ReadStatistics(prefs, mode);
    Check(NoneNegative(ended) && ended.played >= played.played && ended.won >= read.won);
    tp::ResetStatistics(prefs);
    Check(tp::ReadStatistics(prefs, mode) == tp::ModeStatistics{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReadAndWritten(text);
    CheckDealLife(text);
    return 0;
}
