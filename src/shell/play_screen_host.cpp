// The play screen's requests, each handed to the controller that answers it.
#include "shell/play_screen_host.h"

#include "records/player_progress.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/popup_controller.h"
#include "shell/scene_manager.h"
#include "shell/shell_screens.h"
#include "shell/side_screens.h"

namespace tp {

// Passes each call from the play screen straight on to the scene manager, the sound or a shell
// screen, holding four references and no state of its own. The constructor only binds them: a
// screen is looked up through m_screens when a request arrives, so the host can be built before
// the screens exist.
PlayScreenHost::PlayScreenHost(SceneManager& manager, PlayerProgress& progress,
                               AudioController& audio, ShellScreens& screens)
    : m_manager(manager), m_progress(progress), m_audio(audio), m_screens(screens) {}

void PlayScreenHost::WinLevel(const LevelWinFacts& facts) {
    m_screens.arcadeWin().WinLevel(facts);
}

void PlayScreenHost::Sound(PlaySound sound, bool on) {
    // With no default case, a value outside the listed sounds does nothing.
    switch (sound) {
        case PlaySound::Button:
            m_audio.PlayButton(on);
            break;
        case PlaySound::SwapCard:
            m_audio.PlaySwapCard(on);
            break;
        case PlaySound::MatchSuccess:
            m_audio.PlayMatchSuccess(on);
            break;
        case PlaySound::WinGame:
            m_audio.PlayWinGame(on);
            break;
        case PlaySound::LoseGame:
            m_audio.PlayLoseGame(on);
            break;
        case PlaySound::FlipCard:
            m_audio.PlayFlipCard(on);
            break;
    }
}

void PlayScreenHost::MatchSound(int step) {
    m_audio.PlayMatchStep(step);
}

void PlayScreenHost::ShowResult(int seconds) {
    // True means the records still name the level won, so in Arcade a 0-based level of 4 is shown
    // as 5. In Arcade and Daily the call also enters the time into the best times, so it belongs
    // once to each win.
    m_screens.popup().ShowPopup(seconds, true, "");
}

// A reward picture left on the screen goes with the popup.
void PlayScreenHost::HideResult() {
    m_screens.popup().HidePopup();
    m_screens.reward().DismissReward();
}

void PlayScreenHost::ShowLoseResult() {
    // This only rescales the popups for the orientation, even while the result popup is hidden; it
    // makes nothing visible.
    m_screens.popup().CheckLoseUI();
}

// The win celebration, after which the play screen deals the next level.
void PlayScreenHost::RunWinCelebration(const CelebrationFacts& facts,
                                       std::function<void(bool dealNext)> done) {
    m_screens.celebration().RunWinCelebration(facts, std::move(done));
}

void PlayScreenHost::DealStarting() {
    m_manager.ShowInterstitialBanner();
}

bool PlayScreenHost::IsAdOnScreen() const {
    return m_manager.IsInterstitialOnScreen();
}

void PlayScreenHost::ShowSettings() {
    m_screens.setting().ShowMainSetting(true);
}

void PlayScreenHost::LeavePlay() {
    // Every mode other than Arcade, Daily included, leads home.
    if (m_progress.Mode() == Arcade) {
        m_screens.map().ShowMap();
    } else {
        m_screens.home().ShowHome(true);
    }
}

bool PlayScreenHost::IsVeryTallOrWide() const {
    // The popup's layout rule reads the same flag to pick its wide landscape scale.
    return m_manager.Shape().isS82;
}

void PlayScreenHost::RestoreOrientation() {
    m_manager.checkOrientOnLoad();
}

std::string PlayScreenHost::BackgroundSprite() const {
    return m_screens.backGround().CurrentBackGround();
}

std::string PlayScreenHost::CardBackSprite() const {
    return m_screens.cardPack().CurrentCardBack();
}

std::vector<std::string> PlayScreenHost::CardFaces() const {
    return m_screens.cardFace().GetCurrentCardFace();
}

}  // namespace tp
