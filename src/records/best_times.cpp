// Each best time is one int key, written only when a win beats it.
#include "records/best_times.h"

#include "records/statistics.h"

namespace tp {
namespace {

int ReadTime(Preferences& prefs, std::string_view key) {
    const int stored = prefs.GetInt(key);
    return stored > 0 ? stored : 0;
}

BestTimeEntry Enter(Preferences& prefs, std::string_view key, int best, int time) {
    if (time < 0) return {false, best};
    // A best of 0 means none yet, so a first win gets past this test. An equal time is no record:
    // against a best of 90, a win in 90 changes nothing and 89 replaces it.
    if (best > 0 && best <= time) return {false, best};
    prefs.SetInt(key, time);
    return {true, time};
}

}  // namespace

std::string LevelBestTimeKey(int level) {
    return "LEVEL_BEST_TIME" + std::to_string(level);
}

int ReadLevelBestTime(Preferences& prefs, int level) {
    return ReadTime(prefs, LevelBestTimeKey(level));
}

int ReadDailyBestTime(Preferences& prefs) {
    // The key's presence decides, not its value: once it exists, the statistics are no longer
    // asked.
    if (prefs.HasKey(kDailyBestTimeKey)) return ReadTime(prefs, kDailyBestTimeKey);
    const int fromStatistics = ReadStatistics(prefs, Daily).bestSeconds;
    return fromStatistics > 0 ? fromStatistics : 0;
}

BestTimeEntry EnterLevelBestTime(Preferences& prefs, int level, int time) {
    const std::string key = LevelBestTimeKey(level);
    return Enter(prefs, key, ReadTime(prefs, key), time);
}

BestTimeEntry EnterDailyBestTime(Preferences& prefs, int time) {
    // If the statistics already held this win while the key was missing, its own time would come
    // back as the best and it would be no record.
    return Enter(prefs, kDailyBestTimeKey, ReadDailyBestTime(prefs), time);
}

}  // namespace tp
