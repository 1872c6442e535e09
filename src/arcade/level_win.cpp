// The records a won Arcade level changes, all in one group of writes.
#include "arcade/level_win.h"

#include <algorithm>
#include <climits>

#include "records/best_times.h"
#include "records/game_mode.h"
#include "records/reward_data.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/stored_change.h"
#include "records/user_data.h"

namespace tp {
namespace {

RewardCounters CountersOf(const UserData& records) {
    return {records.GetCardFaceNum(), records.GetBGNum(), records.GetCardPackNum()};
}

// The counters rise and the entry of the level numbered `levelNumber` joins
// the rewards the map shows.
GrantedReward GrantReward(Preferences& prefs, UserData& records, const MapData& won,
                          long long levelNumber, RewardLimits limits,
                          const std::function<int()>& drawPercent, std::vector<int>& codes) {
    const GrantedReward reward =
        RewardForLevel(won.level, CountersOf(records), limits, drawPercent);
    if (!reward.Any()) return reward;
    if (reward.cardFace) records.SetCardFaceNum();
    if (reward.backGround) records.SetBGNum();
    if (reward.cardBack) records.SetCardPackNum();
    codes = RewardCodes(reward, CountersOf(records));
    ChangeStoredText(prefs, kRewardDataKey, [&](const std::string& stored) {
        return AppendRewardEntry(stored, static_cast<int>(levelNumber), codes);
    });
    return reward;
}

// A level keeps its best result: more stars, or as many and a higher score
// (the score restarts in each band of stars), replace it; a worse replay does
// not. The slowest wins still score 1, so the level counts as won.
MapData WithResult(MapData record, const LevelWinFacts& facts) {
    if (IsBetterResult(facts.stars, facts.score, record)) {
        record.score = facts.score;
        record.star = facts.stars;
    }
    return record;
}

}  // namespace

LevelWinOutcome RecordLevelWin(Preferences& prefs, PlayerProgress& progress,
                               const LevelWinFacts& facts, RewardLimits limits,
                               const std::function<int()>& drawPercent) {
    PrefsTransaction transaction(prefs);
    UserData records(prefs);
    LevelWinOutcome outcome;
    MarkNotResumable(prefs, facts.slot);

    const MapData before = progress.RecordOf(facts.level);
    const long long levelNumber = static_cast<long long>(facts.level) + 1;
    if (IsFirstWinOfGiftLevel(before)) {
        outcome.reward = GrantReward(prefs, records, before, levelNumber, limits, drawPercent,
                                     outcome.rewardCodes);
    }

    const BestTimeEntry best = EnterLevelBestTime(
        prefs, static_cast<int>(std::clamp<long long>(levelNumber, 0, INT_MAX)), facts.seconds);
    records.EnterBestScore(facts.seconds);
    outcome.result = {levelNumber, facts.seconds, best.record, best.best};

    progress.WinLevel(facts.level, WithResult(before, facts));
    outcome.movedOn = progress.LastWinMovedOn();

    NoteDealWon(prefs, static_cast<GameMode>(facts.slot), facts.seconds);
    transaction.Commit();
    return outcome;
}

}  // namespace tp
