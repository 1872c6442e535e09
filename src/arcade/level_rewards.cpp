// The reward rules of the gift levels.
#include "arcade/level_rewards.h"

#include "records/reward_data.h"

namespace tp {

bool IsFirstWinOfGiftLevel(const MapData& record) {
    return record.level != kNoSuchLevel && record.level > 0 && record.level % 5 == 0 &&
           record.score == 0;
}

GrantedReward RewardForLevel(int levelOnPage, RewardCounters before, RewardLimits limits,
                             const std::function<int()>& drawPercent) {
    GrantedReward reward;
    if (levelOnPage <= 0) return reward;
    if (levelOnPage % 20 == 0) {
        reward.cardFace = true;
        reward.picture = kPageReward;
        reward.backGround = before.backGround <= limits.maxBackGround;
        reward.cardBack = before.cardBack <= limits.maxCardPack;
        return reward;
    }
    if (levelOnPage % 5 != 0) return reward;
    // A counter at its limit may still rise once; past it, every reward is a
    // card back, even when that counter is past its own limit too.
    bool backGround = false;
    if (before.backGround > limits.maxBackGround || before.cardBack > limits.maxCardPack)
        backGround = before.backGround <= limits.maxBackGround;
    else
        backGround = drawPercent() < 50;
    reward.backGround = backGround;
    reward.cardBack = !backGround;
    reward.picture = backGround ? kBackGroundReward : kCardBackReward;
    return reward;
}

std::vector<int> RewardCodes(const GrantedReward& reward, RewardCounters after) {
    std::vector<int> codes;
    const auto add = [&codes](bool granted, RewardKind kind, int index) {
        if (!granted) return;
        if (const std::optional<int> code = RewardCodeOf({kind, index})) codes.push_back(*code);
    };
    add(reward.cardFace, RewardKind::CardFace, after.cardFace);
    add(reward.backGround, RewardKind::BackGround, after.backGround);
    add(reward.cardBack, RewardKind::CardBack, after.cardBack);
    return codes;
}

}  // namespace tp
