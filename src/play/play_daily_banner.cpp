// The banner that names the day of a daily deal for a moment when it starts.
#include "play/play_game_controller.h"

namespace tp {

void PlayGameController::showDaily(const LocalDateTime& date) {
    m_elements.dailyText->text->text = "Playing Daily Challenge " + std::to_string(date.month) +
                                       "/" + std::to_string(date.day) + "/" +
                                       std::to_string(date.year);
    m_elements.dailyObj->active = true;
    if (Mode() == Daily) m_elements.levelText->active = true;
    delayHideDaily();
}

// A banner shown again restarts its time.
void PlayGameController::delayHideDaily() {
    Tweener& tweens = m_platform.loop.tweens;
    tweens.Kill(m_elements.dailyObj);
    tweens.DelayedCall(m_elements.dailyObj, m_timeDelayHideDaily,
                       [this] { m_elements.dailyObj->active = false; });
}

}  // namespace tp
