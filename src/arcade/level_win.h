// A won Arcade level recorded in one group of writes: the level's best result
// (stars and score) and its own best time, the next level opened, the reward of
// a gift level's first win, the statistics, and the saved deal marked done. It
// says what to show, the reward and then the result popup, as plain data: the
// screens that show them write nothing.
#pragma once

#include <functional>
#include <vector>

#include "arcade/level_rewards.h"
#include "platform/prefs.h"
#include "play/level_win.h"
#include "records/map_data.h"
#include "records/player_progress.h"

namespace tp {

struct LevelWinOutcome {
    // The reward to show before the result; none when nothing was won.
    GrantedReward reward;
    std::vector<int> rewardCodes;
    LevelResult result;
    bool movedOn = false;  // the progress moved on to the next level
};

// Records the win of `facts.level` and moves `progress` on (its store is
// `prefs`). `drawPercent` tosses the coin of a gift level (a uniform number in
// [0, 100)).
LevelWinOutcome RecordLevelWin(Preferences& prefs, PlayerProgress& progress,
                               const LevelWinFacts& facts, RewardLimits limits,
                               const std::function<int()>& drawPercent);

}  // namespace tp
