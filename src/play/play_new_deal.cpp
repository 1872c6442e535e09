// New Deal on the play screen: a deal the player has moved in is not thrown
// away by one touch. The question stops the deal's clock while it is up; the
// deal and its statistics stay as they were until the player says "New deal".
#include "play/confirm_new_deal.h"
#include "play/play_game_controller.h"

namespace tp {

void PlayGameController::SetConfirmNewDeal(ConfirmNewDeal& confirm) {
    m_confirm = &confirm;
}

bool PlayGameController::DealMovedIn() {
    return m_session.MovedIn(m_platform.prefs, Slot());
}

void PlayGameController::OnNewDealClick() {
    if (!m_confirm || !DealMovedIn()) {
        NewGame();
        return;
    }
    m_host.Sound(PlaySound::Button, true);
    StopTimeCount();
    const auto keep = [this] {
        if (m_session.ClockStarted() && !m_session.IsOver()) RunClock();
    };
    m_confirm->Ask({.newDeal = [this] { NewGame(); }, .keepPlaying = keep, .dismissed = keep});
}

void PlayGameController::OnConfirmNewDealClick() {
    if (m_confirm) m_confirm->NewDeal();
}

void PlayGameController::OnKeepPlayingClick() {
    if (!m_confirm) return;
    m_host.Sound(PlaySound::Button, true);
    m_confirm->KeepPlaying();
}

}  // namespace tp
