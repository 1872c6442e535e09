// The banner that names the day of a daily deal for a moment when it starts.
#include "play/play_game_controller.h"

namespace tp {

void PlayGameController::showDaily(const LocalDateTime& date) {
    dailyText->text->text = "Playing Daily Challenge " + std::to_string(date.month) + "/" +
                            std::to_string(date.day) + "/" + std::to_string(date.year);
    dailyObj->active = true;
    if (Mode() == Daily) levelText->active = true;
    delayHideDaily();
}

// A banner shown again restarts its time.
void PlayGameController::delayHideDaily() {
    Tweener& tweens = m_platform.loop.tweens;
    tweens.Kill(dailyObj);
    tweens.DelayedCall(dailyObj, m_timeDelayHideDaily, [this] { dailyObj->active = false; });
}

}  // namespace tp
