// The texts of the play screen: the move counter, the clock, the mode and level
// labels and the hint messages.
#pragma once

#include <string>

namespace tp {

inline constexpr const char* kClassicModeText = "Classic Mode";
inline constexpr const char* kDailyChallengeText = "Daily Challenge";
inline constexpr const char* kArcadeModeText = "Arcade Mode";
inline constexpr const char* kDrawNewCardText = "Draw a new card";
inline constexpr const char* kNoMovesText = "No Moves Detected!";
inline constexpr const char* kNoWinningMovesText = "No winning moves left";

// "Move : 12".
std::string MoveLabel(int move);
// "Time 02:05" for 125 s; the minutes grow past two digits ("Time 100:00").
std::string TimeLabel(int seconds);
// "Level: 7" for level number 7.
std::string LevelLabel(int levelNumber);
// "Move 2 of 3".
std::string HintStepLabel(int step, int count);
// "Run 4": the plays in a row since the last draw.
std::string RunLabel(int run);
// "Longest run: 5", the deal's, on the result popup.
std::string LongestRunLabel(int run);
// "Deal 48213": a Classic deal's number.
std::string DealNumberLabel(int number);

}  // namespace tp
