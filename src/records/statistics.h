// The player's statistics per mode — deals played and won, winning streaks,
// winning times — and the mark that tells whether the deal in progress in a
// mode's slot has been counted yet. The text form is pure functions; the
// Note... functions read and write the store, each in one group of writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs.h"
#include "records/game_mode.h"

namespace tp {

// "STATS_ARCADE", "STATS_CLASSIS", "STATS_DAILY": the figures of one mode.
std::string StatisticsKey(GameMode mode);
// "STATS_DEAL0" .. "STATS_DEAL2": the mark of the deal in the mode's slot,
// kept beside the saved deal so that a deal left and resumed counts once.
std::string DealMarkKey(GameMode mode);

struct ModeStatistics {
    int played = 0;
    int won = 0;
    int streak = 0;
    int bestStreak = 0;
    int bestSeconds = 0;            // the fastest win; 0 before the first
    std::int64_t totalSeconds = 0;  // of every win, for the average
    int wonWinnableOnly = 0;        // wins of deals dealt with winnable deals only
    int wonAnyDeal = 0;             // wins of deals dealt without it
    // Kept under a key of its own (see LongestRunKey): the text form leaves it out.
    int longestRun = 0;

    bool operator==(const ModeStatistics&) const = default;
};

// The average winning time in whole seconds, rounded to the nearest; 0 before
// the first win.
int AverageSeconds(const ModeStatistics& stats);
// The share of played deals won, in whole percent rounded down (at most 100).
int WinPercent(const ModeStatistics& stats);

// "played=5;won=3;streak=1;bestStreak=2;bestSeconds=95;winnableOnly=1;anyDeal=2;
// totalSeconds=400": each figure read on its own, so a figure that is
// missing, malformed, negative or too large reads as 0 and the others stand.
// Unknown names are skipped; of a name given twice the first stands.
ModeStatistics ParseStatistics(std::string_view text);
// Every figure, in the order above; negative figures are written as 0.
std::string FormatStatistics(const ModeStatistics& stats);

// The figures of the text form and the longest run.
ModeStatistics ReadStatistics(Preferences& prefs, GameMode mode);

// The deal's life as the statistics see it. The mode's number is its slot.
//
// A new deal is dealt into the mode's slot: a deal there that was counted and
// has not ended is abandoned and counts as lost. Whether winnable deals only
// was on is kept with the new deal.
void NoteDealDealt(Preferences& prefs, GameMode mode);
// The player's first draw or play of the deal counts it as played; later
// moves, and moves of a resumed deal already counted, change nothing.
void NoteDealPlayed(Preferences& prefs, GameMode mode);
// Whether the deal in the mode's slot has been counted as played and not ended.
bool IsDealCounted(Preferences& prefs, GameMode mode);
// The deal's end. A deal not counted yet (saved before statistics were kept,
// or counted before a reset) is counted as played first.
void NoteDealWon(Preferences& prefs, GameMode mode, int seconds);
void NoteDealLost(Preferences& prefs, GameMode mode);

// The longest run of plays without a draw of any deal of the mode, kept under
// "STATS_ARCADE_RUN", "STATS_CLASSIS_RUN", "STATS_DAILY_RUN" (ints); a missing,
// negative or text value reads as 0. Noting a run keeps the longer of the two.
std::string LongestRunKey(GameMode mode);
int ReadLongestRun(Preferences& prefs, GameMode mode);
void NoteLongestRun(Preferences& prefs, GameMode mode, int run);

// Every figure of every mode back to 0, the longest runs with them. A deal in progress is counted
// again when it ends, so no mode ever shows more wins than deals.
void ResetStatistics(Preferences& prefs);

}  // namespace tp
