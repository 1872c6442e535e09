// The daily host on the application controller, the home and play screens, how
// to play and the sound controller.
#include "daily/daily_shell_link.h"

#include "play/confirm_new_deal.h"

#include "play/play_game_controller.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/scene_manager.h"

namespace tp {

DailyOrient DailyShellLink::OrientMode() {
    return static_cast<DailyOrient>(m_manager.OrientMode());
}

DailyShape DailyShellLink::Shape() {
    const ScreenShape shape = m_manager.Shape();
    return {shape.IsS8_1, shape.IsS8_2, shape.IsS8_3};
}

void DailyShellLink::HideHome() {
    m_home.HideHome();
}

void DailyShellLink::ShowPlayGame(bool isSetting, bool isNewGame) {
    m_play.ShowPlayGame(isSetting, isNewGame);
}

void DailyShellLink::ShowDailyBanner(const LocalDateTime& date) {
    m_play.showDaily(date);
}

void DailyShellLink::BackAction() {
    m_manager.OnButtonBackNativeClick();
}

void DailyShellLink::PlayButtonSound() {
    m_audio.PlayButton(true);
}

void DailyShellLink::AskNewDeal(std::function<void()> newDeal, std::function<void()> keepPlaying) {
    ConfirmNewDeal* question = m_play.NewDealQuestion();
    if (!question) {
        newDeal();
        return;
    }
    // Closed with the back key, it leaves the calendar as it was.
    question->Ask(
        {.newDeal = std::move(newDeal), .keepPlaying = std::move(keepPlaying), .dismissed = [] {}});
}

void DailyShellLink::BeforeFirstDeal(std::function<void()> deal) {
    m_howToPlay.BeforeFirstDeal(std::move(deal));
}

}  // namespace tp
