// The shell's side of the play screen's host: it answers the play screen from the
// application controller, the sound, the result popup and the screens around it.
#pragma once

#include <optional>

#include "play/play_host.h"

namespace tp {

class SceneManager;
class PlayerProgress;
class AudioController;
class PopupController;
class HomeController;
class MapScreen;
class SettingsScreen;
class CardBackPicker;
class BackgroundPicker;
class CardFacePicker;
class RewardScreen;
class ArcadeWinScreen;
class WinCelebrationScreen;

// The screens the host hands on to, all created before the game's first frame.
struct PlayScreenNeighbours {
    PopupController& popup;
    MapScreen& map;
    HomeController& home;
    SettingsScreen& setting;
    CardBackPicker& cardPack;
    BackgroundPicker& backGround;
    CardFacePicker& cardFace;
    RewardScreen& reward;
    ArcadeWinScreen& arcadeWin;
    WinCelebrationScreen& celebration;
};

class PlayScreenHost final : public PlayHost {
public:
    PlayScreenHost(SceneManager& manager, PlayerProgress& progress, AudioController& audio);
    // The screens created after the play screen; the game connects them before
    // anything runs.
    void Connect(const PlayScreenNeighbours& neighbours);

    GameMode Mode() const override;
    int Slot() const override;
    int CurrentLevel() const override;
    void SelectLevel(int level) override;
    LevelWinAnswer WinLevel(const LevelWinFacts& facts) override;
    void RecordBestTime(int seconds) override;
    void Sound(PlaySound sound, bool on) override;
    void MatchSound(int step) override;
    void ShowResult(int seconds) override;
    void HideResult() override;
    void ShowLoseResult() override;
    void NextLevel() override;
    void RunWinCelebration(const CelebrationFacts& facts,
                           std::function<void(bool dealNext)> done) override;
    void DealStarting() override;
    bool IsAdOnScreen() const override;
    void ShowSettings() override;
    void LeavePlay() override;
    int Hand() const override;
    bool IsVeryTallOrWide() const override;
    void RestoreOrientation() override;
    std::string BackgroundSprite() const override;
    std::string CardBackSprite() const override;
    std::vector<std::string> CardFaces() const override;

private:
    const PlayScreenNeighbours& Neighbours() const;

    SceneManager& m_manager;
    PlayerProgress& m_progress;
    AudioController& m_audio;
    std::optional<PlayScreenNeighbours> m_neighbours;  // set once by Connect
};

}  // namespace tp
