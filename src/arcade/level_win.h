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

namespace tp {

// Where the player is in Arcade: the level table and the level in force.
struct ArcadePosition {
    std::vector<MapData> levels;  // flat, page after page (see user_data.h)
    MapData current;              // the record of the level in force
    int level = -1;               // its 0-based index
    int page = 1;                 // its 1-based page
    int levelPerMap = 20;
    int mapNumber = 5;
};

struct LevelWinOutcome {
    // The reward to show before the result; none when nothing was won.
    GrantedReward reward;
    std::vector<int> rewardCodes;
    LevelResult result;
    bool movedOn = false;  // the position moved on to the next level
};

// Records the win of `facts.level` and moves `position` on. `drawPercent`
// tosses the coin of a gift level (a uniform number in [0, 100)).
LevelWinOutcome RecordLevelWin(Preferences& prefs, ArcadePosition& position,
                               const LevelWinFacts& facts, RewardLimits limits,
                               const std::function<int()>& drawPercent);

}  // namespace tp
