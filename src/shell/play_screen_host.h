// The shell's side of the play screen's host: it hands the play screen's requests
// to the application controller, the sound, the result popup and the screens
// around it. The play screen reads the player's progress itself.
#pragma once

#include "play/play_host.h"

namespace tp {

class SceneManager;
class PlayerProgress;
class AudioController;
class ShellScreens;

class PlayScreenHost final : public PlayHost {
public:
    // `screens` are the screens the host hands on to: made after the host, they
    // are asked once the game has made them all.
    PlayScreenHost(SceneManager& manager, PlayerProgress& progress, AudioController& audio,
                   ShellScreens& screens);

    void WinLevel(const LevelWinFacts& facts) override;
    void Sound(PlaySound sound, bool on) override;
    void MatchSound(int step) override;
    void ShowResult(int seconds) override;
    void HideResult() override;
    void ShowLoseResult() override;
    void RunWinCelebration(const CelebrationFacts& facts,
                           std::function<void(bool dealNext)> done) override;
    void DealStarting() override;
    bool IsAdOnScreen() const override;
    void ShowSettings() override;
    void LeavePlay() override;
    bool IsVeryTallOrWide() const override;
    void RestoreOrientation() override;
    std::string BackgroundSprite() const override;
    std::string CardBackSprite() const override;
    std::vector<std::string> CardFaces() const override;

private:
    SceneManager& m_manager;
    PlayerProgress& m_progress;
    AudioController& m_audio;
    ShellScreens& m_screens;
};

}  // namespace tp
