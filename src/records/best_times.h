// The best times the result popups compare a win with: each Arcade level's own
// fastest win, and the fastest Daily win. Each lives under a key of its own, so
// that a Classic win never stands as a level's best, nor one level's as another's.
#pragma once

#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace tp {

// "LEVEL_BEST_TIME1" .. : the fastest win of the level with that 1-based number.
std::string LevelBestTimeKey(int level);
inline constexpr std::string_view kDailyBestTimeKey = "DAILY_BEST_TIME";

// A best time in seconds; 0 when none is known. A stored value that is no
// time (missing, 0 or negative, a string) reads as none.
int ReadLevelBestTime(Preferences& prefs, int level);
// Before the first Daily win was kept here, the fastest Daily win of the
// statistics stands in for it.
int ReadDailyBestTime(Preferences& prefs);

// A win entered against a best time: whether it is a new record (the first
// win, or faster than the best), and the best time as the win leaves it.
struct BestTimeEntry {
    bool record = false;
    int best = 0;
};
// A negative time is no real win: nothing is entered.
BestTimeEntry EnterLevelBestTime(Preferences& prefs, int level, int time);
BestTimeEntry EnterDailyBestTime(Preferences& prefs, int time);

}  // namespace tp
