// How the cards feel to the player: quick cards halve every card movement, and
// a phone buzzes when a card won't play and when a deal is won.
#include "play/play_game_controller.h"
#include "records/play_options.h"

namespace tp {

float PlayGameController::CardSeconds(float seconds) const {
    return QuickCards(m_platform.prefs) ? seconds * 0.5f : seconds;
}

void PlayGameController::Vibrate(int milliseconds) {
    if (Vibration(m_platform.prefs)) m_platform.app.Vibrate(milliseconds);
}

}  // namespace tp
