// The record of one Arcade level — whether it is open, and the stars and score of
// its best win — and how a winning time earns them.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tp {

// Level of the record handed out for a level that does not exist.
inline constexpr int kNoSuchLevel = 999;

struct MapData {
    int level = 0;  // 1-based position of the level on its map page
    int star = 0;   // stars of the best win, 0 (never won) to 3
    int score = 0;  // score of the best win; 0 = never won
    bool isLock = true;

    bool operator==(const MapData&) const = default;
};

// A record from its stored fields; `open` is 1 for a playable level and 0 for a
// locked one, as in the stored text.
inline MapData MakeMapData(int level, int open, int star, int score) {
    return MapData{.level = level, .star = star, .score = score, .isLock = open == 0};
}

// The record given for a level that is not in the table: open, one star, score 1,
// and Level 999, which tells callers that no such level exists.
inline MapData NotFoundMapData() {
    return MakeMapData(kNoSuchLevel, 1, 1, 1);
}

// Seconds that scale a winning time into stars and a score.
inline constexpr int kTimeRate = 60;

// Stars of a win in `time` seconds: 3 under 2R, 2 under 3R, else 1.
inline int StarsForTime(int time, int timeRate) {
    if (time < 2LL * timeRate) return 3;
    if (time < 3LL * timeRate) return 2;
    return 1;
}

// Score of a win in `time` seconds: 300R - 100t under 2R, 250R - 50t under 3R,
// 20R - t after. A score of 0 would mark the level as never won and a negative one
// can't be stored, so the slowest wins score 1; a time below 0 (a broken saved
// clock) counts as 0 and the result is kept inside an int.
inline int ScoreForTime(int time, int timeRate) {
    const std::int64_t t = std::max(time, 0);
    const std::int64_t rate = timeRate;
    std::int64_t score = 0;
    if (t < 2 * rate) {
        score = 300 * rate - 100 * t;
    } else if (t < 3 * rate) {
        score = 250 * rate - 50 * t;
    } else {
        score = 20 * rate - t;
    }
    return static_cast<int>(std::clamp<std::int64_t>(score, 1, INT_MAX));
}

// Whether a win of `stars` and `score` beats the result a level keeps: more
// stars, or as many and a higher score. A level never won keeps nothing.
inline bool IsBetterResult(int stars, int score, const MapData& kept) {
    if (kept.score <= 0) return true;
    if (stars != kept.star) return stars > kept.star;
    return score > kept.score;
}

}  // namespace tp
