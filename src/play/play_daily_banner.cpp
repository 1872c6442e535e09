// The banner that names the day of a daily deal for a moment when it starts.
#include "play/play_game_controller.h"

namespace tp {

void PlayGameController::showDaily(const LocalDateTime& date) {
    DailyText->text->text = "Playing Daily Challenge " + std::to_string(date.month) + "/" +
                            std::to_string(date.day) + "/" + std::to_string(date.year);
    DailyObj->active = true;
    if (Mode() == Daily) LevelText->active = true;
    delayHideDaily();
}

// A banner shown again restarts its time.
void PlayGameController::delayHideDaily() {
    Tweener& tweens = m_platform.loop.tweens;
    tweens.Kill(DailyObj);
    tweens.DelayedCall(DailyObj, m_timeDelayHideDaily, [this] { DailyObj->active = false; });
}

}  // namespace tp
