// What the first win of a gift level unlocks: on the last level of a map page a
// card face, a background and a card back; on every other fifth level a
// background or a card back, by a coin toss unless one counter is past its
// limit. Pure rules on the counters; the caller raises them and shows the picture.
#pragma once

#include <functional>
#include <vector>

#include "records/map_data.h"

namespace tp {

// The unlock counters: the highest open item of each kind.
struct RewardCounters {
    int cardFace = 0;
    int backGround = 0;
    int cardBack = 0;
};

struct RewardLimits {
    int maxBackGround = 20;
    int maxCardPack = 30;
};

// The reward pictures: the last level of a page, a background, a card back.
enum RewardPictureIndex { kPageReward = 0, kBackGroundReward = 1, kCardBackReward = 2 };

struct GrantedReward {
    bool cardFace = false;
    bool backGround = false;
    bool cardBack = false;
    int picture = -1;  // a RewardPictureIndex; -1 when the level gives nothing

    bool Any() const { return picture >= 0; }
};

// The gift rule: every fifth level of a page (by its record's 1-based place
// on the page) gives a reward on its first win, the win that finds it without
// a score.
bool IsFirstWinOfGiftLevel(const MapData& record);

// The reward of the won level at `levelOnPage` (1-based position on its page),
// with the counters before the win. `drawPercent` gives a uniform number in
// [0, 100) and is asked only when the coin is tossed.
GrantedReward RewardForLevel(int levelOnPage, RewardCounters before, RewardLimits limits,
                             const std::function<int()>& drawPercent);

// The reward codes of the items granted, each from its raised counter: card
// face, background, card back, for the counters raised.
std::vector<int> RewardCodes(const GrantedReward& reward, RewardCounters after);

}  // namespace tp
