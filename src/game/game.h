// The composition root: loads every screen definition under the canvas in a
// fixed order, makes the player's progress, the application controller and
// then every screen controller, each given what it works with when it is made,
// registers their handlers and starts the game up. It owns them all, and they
// go in the reverse of the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_loader.h"
#include "shell/shell_config.h"
#include "shell/shell_screens.h"

namespace tp {

class AdPacing;
class PlayerProgress;
class SceneManager;
class LoadingController;
class HomeController;
class AudioController;
class SoundManager;
class PopupController;
class PlayGameController;
class PlayScreenHost;
class MapController;
class MainSettingController;
class CardPackController;
class BackGroundController;
class CardFaceController;
class DailyController;
class DailyRecords;
class TrophyController;
class WinCelebration;
class PopUpRateController;
class RateGameController;
class RewardController;
class ArcadeWin;
class ConfirmNewDeal;
class StatisticsController;
class NoticeController;
class HowToPlayController;

// The game is also the one place that knows every screen: the application
// controller and the play screen's host ask it for the screens they hand on to.
class Game final : public ShellScreens {
public:
    // Loads data/scenes/*.json from platform.dataDirectory + "/scenes/". A scene
    // that cannot be loaded, or an element a controller needs that is missing,
    // is an Error naming the file and the element. The game-wide values are
    // read from the loading screen's definition; `adjust`, when given, changes
    // them before anything is made (a test's own rating period or links).
    static Result<std::unique_ptr<Game>> Create(
        Platform& platform, const std::function<void(ShellConfig&)>& adjust = nullptr);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const ShellConfig& shellConfig() const { return m_shellConfig; }
    PlayerProgress& progress() { return *m_progress; }
    AdPacing& adPacing() { return *m_adPacing; }
    SceneManager& sceneManager() { return *m_sceneManager; }
    LoadingController& loadingController() { return *m_loading; }
    HomeController& homeController() { return *m_home; }
    AudioController& audioController() { return *m_audio; }
    SoundManager& soundManager() { return *m_sound; }
    PopupController& popupController() { return *m_popup; }
    PlayGameController& playGameController() { return *m_play; }
    MapController& mapController() { return *m_map; }
    MainSettingController& mainSettingController() { return *m_setting; }
    CardPackController& cardPackController() { return *m_cardPack; }
    BackGroundController& backGroundController() { return *m_backGround; }
    CardFaceController& cardFaceController() { return *m_cardFace; }
    DailyController& dailyController() { return *m_daily; }
    TrophyController& trophyController() { return *m_trophy; }
    WinCelebration& winCelebration() { return *m_celebration; }
    PopUpRateController& popUpRateController() { return *m_rate; }
    RateGameController& rateGameController() { return *m_rateGame; }
    RewardController& rewardController() { return *m_reward; }
    ConfirmNewDeal& confirmNewDeal() { return *m_confirmNewDeal; }
    StatisticsController& statisticsController() { return *m_statistics; }
    NoticeController& noticeController() { return *m_notice; }
    HowToPlayController& howToPlayController() { return *m_howToPlay; }

    // ---- the screens the shell asks for ---------------------------------------------
    HomeController& home() override;
    PlayGameController& play() override;
    LoadingController& loading() override;
    PopupController& popup() override;
    PopUpRateController& rate() override;
    StatisticsController& statistics() override;
    MapScreen& map() override;
    SettingsScreen& setting() override;
    CardBackPicker& cardPack() override;
    BackgroundPicker& backGround() override;
    CardFacePicker& cardFace() override;
    DailyScreen& daily() override;
    RewardScreen& reward() override;
    ArcadeWinScreen& arcadeWin() override;
    WinCelebrationScreen& celebration() override;

    // The root element of a loaded screen definition by its file's name without
    // ".json" ("home", "play", ...); nullptr when not loaded.
    Element* ScreenRoot(std::string_view file) const;

private:
    explicit Game(Platform& platform);
    Result<void> LoadScenes();
    Result<void> CreateControllers();
    Result<void> CreateDailyScreens();
    template <typename Controller, typename... Collaborators>
    Result<void> Make(std::unique_ptr<Controller>& slot, std::string_view file,
                      Collaborators&... collaborators);
    Result<void> CreateArcadeScreens();
    void AttachPopups();
    void RegisterHandlers();
    // The platform outlives the game: the handler names bound to the controllers
    // are bound to nothing, the screens leave the canvas and the frame loop's
    // time runs at its normal rate again.
    void ReleasePlatform();
    const Element* FindTemplate(std::string_view name) const;
    const SceneConfig& ConfigOf(std::string_view file) const;
    // `error` of the controller made on `file`, prefixed with the file's path.
    Error InFile(std::string_view file, const Error& error) const;

    struct LoadedScene {
        std::string file;  // "home", "play", ...
        std::string path;
        Element* root = nullptr;  // owned by the canvas, or by the play screen's root
        bool insidePlay = false;
        std::vector<std::unique_ptr<Element>> templates;
        SceneConfig config;
    };

    // Let go of the platform once every controller below has gone.
    struct PlatformRelease {
        explicit PlatformRelease(Game& owner) : game(owner) {}
        PlatformRelease(const PlatformRelease&) = delete;
        PlatformRelease& operator=(const PlatformRelease&) = delete;
        ~PlatformRelease() { game.ReleasePlatform(); }
        Game& game;
    };

    Platform& m_platform;
    std::vector<LoadedScene> m_scenes;
    std::vector<std::string> m_handlerNames;  // bound to this game's controllers
    PlatformRelease m_release{*this};

    // In the order they are made, each after what it is given, so that each is
    // destroyed before what it points into: the screen controllers first, the
    // application controller, the advertisements' pacing and the player's
    // progress last.
    ShellConfig m_shellConfig;
    std::unique_ptr<PlayerProgress> m_progress;
    std::unique_ptr<AdPacing> m_adPacing;
    std::unique_ptr<SceneManager> m_sceneManager;
    std::unique_ptr<AudioController> m_audio;
    std::unique_ptr<SoundManager> m_sound;
    std::unique_ptr<HomeController> m_home;
    std::unique_ptr<LoadingController> m_loading;
    std::unique_ptr<PlayScreenHost> m_playHost;
    std::unique_ptr<PlayGameController> m_play;
    std::unique_ptr<ConfirmNewDeal> m_confirmNewDeal;
    std::unique_ptr<PopupController> m_popup;
    std::unique_ptr<PopUpRateController> m_rate;
    std::unique_ptr<RateGameController> m_rateGame;
    std::unique_ptr<StatisticsController> m_statistics;
    std::unique_ptr<NoticeController> m_notice;
    std::unique_ptr<HowToPlayController> m_howToPlay;
    std::unique_ptr<MainSettingController> m_setting;
    std::unique_ptr<CardPackController> m_cardPack;
    std::unique_ptr<BackGroundController> m_backGround;
    std::unique_ptr<CardFaceController> m_cardFace;
    std::unique_ptr<RewardController> m_reward;
    std::unique_ptr<ArcadeWin> m_arcadeWin;  // records and shows a won level
    std::unique_ptr<WinCelebration> m_celebration;
    std::unique_ptr<MapController> m_map;
    std::unique_ptr<DailyRecords> m_dailyRecords;
    std::unique_ptr<TrophyController> m_trophy;
    std::unique_ptr<DailyController> m_daily;
};

}  // namespace tp
