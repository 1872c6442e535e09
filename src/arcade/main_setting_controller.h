// The settings screen: sound on or off, the hand the play screen is laid out
// for, automatic rotation or a portrait lock, winnable deals only and hints that
// lead to a win, and the ways to the three cosmetic pickers with a preview of
// each choice. Every choice is stored at once; back returns to the screen that
// opened it.
#pragma once

#include <memory>

#include "arcade/cosmetic_records.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/side_screens.h"

namespace tp {

class AudioController;
class CardFaceController;
class HomeController;
class PlayGameController;
class SceneManager;
class SoundManager;
class StatisticsController;
class BackGroundController;
class CardPackController;

// What the settings screen works with besides its own elements and the
// player's records: the buttons' sound and the sound setting, the orientation
// setting and the layout in force, and the screens it leads to.
struct SettingsShell {
    AudioController& audio;
    SoundManager& sound;
    SceneManager& manager;
    PlayGameController& play;
    HomeController& home;
    StatisticsController& statistics;
};

class MainSettingController final : public SettingsScreen {
public:
    static Result<std::unique_ptr<MainSettingController>> Create(Platform& platform,
                                                                 Element& screen,
                                                                 const SceneConfig& config,
                                                                 const SettingsShell& shell,
                                                                 UserData& records);
    ~MainSettingController() override;
    MainSettingController(const MainSettingController&) = delete;
    MainSettingController& operator=(const MainSettingController&) = delete;

    // The pickers it opens and previews (they are created after this screen,
    // since they come back to it).
    void SetPickers(CardFaceController& cardFace, BackGroundController& backGround,
                    CardPackController& cardPack);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowMainSetting(bool isplaygame) override;
    void HideMainSetting() override;
    bool IsSettingShown() const override;
    bool OpenedFromPlay() const override { return isPlayGame; }
    void OnSoundClick();
    void CheckSound();
    void OnChangeHandClick(bool isLeft);
    void CheckHand();
    void onButtonAutoClick();
    void checkUIOrient();
    void OnCardFaceClick();
    void OnBackGroundClick();
    void OnCardPackClick();
    // The statistics screen opens over the settings.
    void OnStatisticsClick();
    void OnBackClick();
    void checkOrientOnLoad();
    void OnWinnableOnlyClick();
    void OnSmartHintsClick();
    void CheckHelps();
    void OnQuickCardsClick();
    void OnVibrationClick();
    void changeOrient();
    void OnScreenSizeChanged(ScreenSize size);

    Element* mainSetting = nullptr;
    bool isPlayGame = false;
    bool isShowing = false;
    Element* soundBtn = nullptr;
    Element* autoElement = nullptr;
    Element* handLeft = nullptr;
    Element* handRight = nullptr;
    Element* cardFaceImg = nullptr;
    Element* backGroundImg = nullptr;
    Element* cardPackImg = nullptr;
    Element* orient = nullptr;
    Element* hand = nullptr;
    Element* cardFaceElement = nullptr;
    Element* cardBack = nullptr;
    Element* background = nullptr;
    Element* uiBox = nullptr;
    Element* sound = nullptr;
    Element* helps = nullptr;  // the two check boxes of the play options
    Element* winnableOnly = nullptr;
    Element* smartHints = nullptr;
    Element* feel = nullptr;  // the check boxes of quick cards and the vibration
    Element* quickCards = nullptr;
    Element* vibration = nullptr;
    std::string soundOn = "ui/sound/on";
    std::string soundOff = "ui/sound/off";
    std::string checked = "ui/check/on";
    std::string uncheck = "ui/check/off";
    bool isLandscapeLayout = false;  // the positions last applied

private:
    MainSettingController(Platform& platform, Element& screen, const SettingsShell& shell,
                          UserData& records)
        : mainSetting(&screen),
          m_platform(platform),
          m_audio(shell.audio),
          m_sound(shell.sound),
          m_manager(shell.manager),
          m_play(shell.play),
          m_home(shell.home),
          m_statistics(shell.statistics),
          m_records(records) {}
    void RefreshPreviews();
    void LayoutPortrait();
    void LayoutLandscape();

    Platform& m_platform;
    AudioController& m_audio;
    SoundManager& m_sound;
    SceneManager& m_manager;
    PlayGameController& m_play;
    HomeController& m_home;
    StatisticsController& m_statistics;
    UserData& m_records;
    CardFaceController* m_cardFace = nullptr;
    BackGroundController* m_backGround = nullptr;
    CardPackController* m_cardPack = nullptr;
};

}  // namespace tp
