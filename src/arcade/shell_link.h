// The Arcade screens' way into the shell and the play screen as they stand:
// the one place that calls them.
#pragma once

#include "arcade/arcade_shell.h"

namespace tp {

// Joins the Arcade side, which knows just the ArcadeShell interface, to the concrete shell
// controllers. The link is built from references to the platform, the managers and the
// controllers, and stores them without adding state of its own. The controllers are only forward
// declared, so including this header does not pull in theirs; code that calls into them needs
// their full definitions.
class SceneManager;
class PlayGameController;
class HomeController;
class PopupController;
class AudioController;
class SoundManager;
class HowToPlayController;
struct Platform;

class ShellLink final : public ArcadeShell {
public:
    ShellLink(Platform& platform, SceneManager& manager, PlayGameController& play,
              HomeController& home, PopupController& popup, AudioController& audio,
              SoundManager& sound, HowToPlayController& howToPlay)
        : m_platform(platform),
          m_manager(manager),
          m_play(play),
          m_home(home),
          m_popup(popup),
          m_audio(audio),
          m_sound(sound),
          m_howToPlay(howToPlay) {}

    void PlayButton() override;
    void PlaySoundSortCard() override;
    void PlayWinGame() override;
    bool IsSoundOn() override;
    void ToggleSound() override;
    LayoutState Layout() override;
    int OrientSetting() override;
    void ToggleOrientSetting() override;
    void ApplyOrientSetting() override;
    int MaxBackGround() override;
    int MaxCardPack() override;
    void ShowPlayGame(bool isSetting, bool isNewGame) override;
    void NewGame() override;
    void BeforeFirstDeal(std::function<void()> deal) override;
    bool HowToPlayShown() override;
    void ShowHome(bool isPlayGame) override;
    void ShowStatistics() override;
    void BackAction() override;
    void ShowLevelResult(const LevelResult& result) override;

private:
    // None of these is owned, so they must outlive the link. Being references they cannot be null
    // or reseated, which also means that one link cannot be assigned to another.
    Platform& m_platform;
    SceneManager& m_manager;
    PlayGameController& m_play;
    HomeController& m_home;
    PopupController& m_popup;
    AudioController& m_audio;
    SoundManager& m_sound;
    HowToPlayController& m_howToPlay;
};

}  // namespace tp
