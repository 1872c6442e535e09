// The daily host on the game's own controllers: the one place where the daily
// folder calls the shell and the play screen.
#pragma once

#include "daily/daily_host.h"

namespace tp {

class SceneManager;
class HomeController;
class PlayGameController;
class AudioController;
class HowToPlayController;

class DailyShellLink final : public DailyHost {
public:
    DailyShellLink(SceneManager& manager, HomeController& home, PlayGameController& play,
                   AudioController& audio, HowToPlayController& howToPlay)
        : m_manager(manager), m_home(home), m_play(play), m_audio(audio), m_howToPlay(howToPlay) {}

    DailyOrient OrientMode() override;
    DailyShape Shape() override;
    void HideHome() override;
    void ShowPlayGame(bool isSetting, bool isNewGame) override;
    void ShowDailyBanner(const LocalDateTime& date) override;
    void BackAction() override;
    void PlayButtonSound() override;
    void AskNewDeal(std::function<void()> newDeal, std::function<void()> keepPlaying) override;
    void BeforeFirstDeal(std::function<void()> deal) override;

private:
    SceneManager& m_manager;
    HomeController& m_home;
    PlayGameController& m_play;
    AudioController& m_audio;
    HowToPlayController& m_howToPlay;
};

}  // namespace tp
