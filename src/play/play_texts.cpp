// Formatting of the play screen's texts.
#include "play/play_texts.h"

namespace tp {

namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string MoveLabel(int move) {
    return "Move : " + std::to_string(move);
}

std::string TimeLabel(int seconds) {
    // A negative time never comes from the clock; it shows as the start.
    const int time = seconds < 0 ? 0 : seconds;
    return "Time " + TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

std::string LevelLabel(int levelNumber) {
    return "Level: " + std::to_string(levelNumber);
}

std::string HintStepLabel(int step, int count) {
    return "Move " + std::to_string(step) + " of " + std::to_string(count);
}

std::string RunLabel(int run) {
    return "Run " + std::to_string(run);
}

std::string LongestRunLabel(int run) {
    return "Longest run: " + std::to_string(run);
}

std::string DealNumberLabel(int number) {
    return "Deal " + std::to_string(number);
}

}  // namespace tp
