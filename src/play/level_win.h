// A won Arcade level as the play screen hands it on, and the result popup it
// leads to: plain facts, so that the records and the screens above need
// nothing of the play screen.
#pragma once

namespace tp {

// The deal that won the level in force.
struct LevelWinFacts {
    int level = -1;  // the 0-based index of the level won
    int slot = 0;    // the saved-deal slot it was played in
    int seconds = 0;
    int moves = 0;
    int stars = 1;
    int score = 0;  // within the band of its stars
};

// What the result popup of a won level shows.
struct LevelResult {
    long long levelNumber = 0;  // 1-based
    int seconds = 0;
    bool newBestTime = false;  // the first win, or faster than the best
    int bestTime = 0;          // the level's best time as the win leaves it
};

}  // namespace tp
