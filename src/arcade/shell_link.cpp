// The Arcade screens' calls into the shell and the play screen.
#include "arcade/shell_link.h"

#include <utility>

#include "play/play_game_controller.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/popup_controller.h"
#include "shell/scene_manager.h"
#include "shell/sound_manager.h"
#include "shell/statistics_controller.h"

namespace tp {

// Passes the Arcade screens' requests on to the shell's objects and the play screen, so that those
// screens need only this one link. Answers are read from the shell at each call and not kept here.
// Most methods hand on a single call; Layout also repacks what it reads, and ToggleSound makes two
// calls in order.
void ShellLink::PlayButton() {
    m_audio.PlayButton(true);
}
void ShellLink::PlaySoundSortCard() {
    m_audio.PlaySoundSortCard();
}
void ShellLink::PlayWinGame() {
    m_audio.PlayWinGame(true);
}
bool ShellLink::IsSoundOn() {
    return m_sound.IsOnAudio();
}
void ShellLink::ToggleSound() {
    m_sound.OnOffSound();
    // Comes after the switch, so that the volume is applied with the new setting in place.
    m_sound.ApplyVolume();
}

LayoutState ShellLink::Layout() {
    const ScreenShape shape = m_manager.Shape();
    // The values are matched by position, so their order must follow the fields of LayoutState.
    // The pickers compare the mode as a plain number, 0 and 1 having their own meaning there.
    return {static_cast<int>(m_manager.OrientMode()), shape.IsS8_1, shape.IsS8_2, shape.IsS8_3};
}
int ShellLink::OrientSetting() {
    return m_manager.getOrient();
}
void ShellLink::ToggleOrientSetting() {
    m_manager.ChangeOrient();
}
void ShellLink::ApplyOrientSetting() {
    m_manager.checkOrientOnLoad();
}

int ShellLink::MaxBackGround() {
    return m_manager.Config().maxBackGround;
}
int ShellLink::MaxCardPack() {
    return m_manager.Config().maxCardPack;
}
void ShellLink::ShowPlayGame(bool isSetting, bool isNewGame) {
    m_play.ShowPlayGame(isSetting, isNewGame);
}
void ShellLink::NewGame() {
    m_play.NewGame();
}
void ShellLink::BeforeFirstDeal(std::function<void()> deal) {
    // The deal is handed over, not run here; the how-to-play controller receives it.
    m_howToPlay.BeforeFirstDeal(std::move(deal));
}
bool ShellLink::HowToPlayShown() {
    return m_howToPlay.IsShown();
}
void ShellLink::ShowHome(bool isPlayGame) {
    m_home.ShowHome(isPlayGame);
}
void ShellLink::ShowStatistics() {
    m_manager.Screens().statistics().ShowStatistics();
}
void ShellLink::BackAction() {
    m_manager.OnButtonBackNativeClick();
}
void ShellLink::ShowLevelResult(const LevelResult& result) {
    m_popup.ShowLevelResult(result);
}

}  // namespace tp
