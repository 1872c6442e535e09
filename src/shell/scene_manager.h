// The application controller: it writes the first-run defaults, brings the game
// up behind the loading screen, holds the state that crosses screens (mode,
// saved-game slot, level, map page, orientation, screen-shape flags, the level
// records), routes the device's back key, paces the advertisements and knows
// every screen controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "records/game_mode.h"
#include "records/map_data.h"
#include "records/user_data.h"
#include "shell/ad_pacing.h"
#include "shell/side_screens.h"

namespace tp {

class HomeController;
class PlayGameController;
class LoadingController;
class PopUpRateController;
class StatisticsController;

inline constexpr std::string_view kOrientModeKey = "ORIENT_MODE";
inline constexpr std::string_view kGameModeKey = "GAME_MODE";
inline constexpr std::string_view kRateDataKey = "RATE_DATA";
inline constexpr std::string_view kLevelRatingKey = "LEVEL_RATING";

// Every screen the application controller shows, hides or asks.
struct ScreenControllers {
    HomeController& home;
    PlayGameController& play;
    LoadingController& loading;
    MapScreen& map;
    SettingsScreen& setting;
    CardBackPicker& cardPack;
    BackgroundPicker& backGround;
    CardFacePicker& cardFace;
    PopUpRateController& rate;
    DailyScreen& daily;
    StatisticsController& statistics;
};

class SceneManager {
public:
    // The modes under the names the screens use; like them, the other plain
    // enums here are compared with stored values as numbers.
    using GameMode = tp::GameMode;
    static constexpr GameMode Arcade = tp::Arcade;
    static constexpr GameMode Classis = tp::Classis;
    static constexpr GameMode Daily = tp::Daily;
    enum GameOrient { Auto = 0, Portrait = 1, Landscape = 2 };
    enum ObjectManager { MainMenu = 0, Message = 1, PlayGame = 2, Option = 3 };
    enum ObjectDialog { WinLose = 0 };
    enum TypeInit { Immediately = 0, Delays = 1 };

    static SceneManager* instance;

    // Runs the creation steps: the first-run defaults, the level records, the
    // advertising subscriptions and the stored orientation. `root` is the element
    // that templates are instantiated under (the canvas); `config` holds the
    // "SceneManager" values.
    static Result<std::unique_ptr<SceneManager>> Create(Platform& platform, Element& root,
                                                        const SceneConfig& config);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Gives the screens this controller shows, hides and asks; done once, by the
    // game, when they all exist and before anything else runs.
    void Connect(const ScreenControllers& screens);
    ScreenControllers& Screens() { return *m_screens; }

    // Once the screens are connected: reads the summary keys, hides every screen
    // and runs the loading screen.
    void StartUp();
    // Creates the summary keys of saved deals that are missing, or when all three
    // exist reads them (LoadDataGame); whether they were read.
    bool ReadSummaryKeys();

    // ---- screen flow -----------------------------------------------------------
    void OnButtonBackNativeClick();
    void Update(float dt);
    // A notice drawn over every screen takes the back key first: whether it did.
    std::function<bool()> takeBackKey;
    void OnScreenSizeChanged(ScreenSize size);

    // Puts a mode in force, with the saved-game slot of the same number.
    void EnterMode(GameMode mode);
    int GetGameMode();
    void SetGameMode(int mode);
    int getOrient();
    void ChangeOrient();
    // Applies "ORIENT_MODE" to the screen: non-zero locks portrait, 0 follows the
    // device. Run at creation and after the setting changes.
    void checkOrientOnLoad();
    void ClearDataGame();
    void ClearData();
    void ChangeRender(bool isNormal);
    bool IsOverlayRender() const { return m_overlayRender; }

    // Instantiate the template named after the value (MainMenu, Message,
    // PlayGame, Option; WinLose) as a child of the root; each kind keeps one slot.
    Element* InitGameScene(ObjectManager nameObj, TypeInit typeInit);
    Element* InitDialog(ObjectDialog nameObj, TypeInit typeInit);
    // Where the templates come from: a lookup over the loaded screen definitions.
    void SetTemplateSource(std::function<const Element*(std::string_view name)> find);

    // Puts an Arcade level index in force: its record, the level and its map page.
    void SelectLevel(int level);

    // Reads the summary keys of saved deals (the Arcade level, the daily day); the
    // day a saved daily deal is of is given to the daily screen.
    void LoadDataGame();

    // ---- advertising -------------------------------------------------------------
    void ShowBanner(bool isNormal);
    void LoadNewInterstitialBanner();
    void OnLoadInterstitialBannerSuccess();
    void ShowInterstitialBanner();
    void OnHideInterstitialBanner();
    // Whether a full-screen advertisement covers the game, from its showing
    // until the service reports it closed.
    bool IsInterstitialOnScreen() const { return ads.IsInterstitialOnScreen(); }

    // ---- the player's records (kept in the preferences store) ----------------
    // The best times, the cosmetics and the hand, and the store the level table
    // is kept in.
    UserData& Records() { return m_records; }
    // The level table this controller holds, read from and written to the store.
    void CreateNewDataUser();
    void LoadUserData();
    void SaveData();
    MapData GetMapData(int level);
    // Records the Arcade win in CurrentMapData and moves CurrentLevel and
    // CurrentMap on to the next level.
    void SavePoint();
    // The number of levels on the current map page.
    int GetCurrentLevel();

    // ---- state that crosses screens ------------------------------------------
    GameMode m_GameMode = Arcade;
    int GameModeSave = 0;
    int CurrentLevel = -1;
    int CurrentMap = 0;
    MapData CurrentMapData;
    std::vector<MapData> AllMapData;  // flat, page after page (see user_data.h)
    int MapNumber = 5;
    int LevelPerMap = 20;
    int NumberLevelShowPopUp = 20;
    int MAX_CARD_PACK = 30;
    int MAX_BG = 20;
    std::string RateURL;
    std::string MoreGameURL;
    float widthSize = 800;

    GameOrient OrientMode = Auto;
    bool IsS8_1 = false;
    bool IsS8_2 = false;
    bool IsS8_3 = false;

    AdPacing ads;

    Element* preScene = nullptr;
    Element* preDialog = nullptr;

private:
    SceneManager(Platform& platform, Element& root);
    void WriteFirstRunDefaults();
    void CreateUserDataWhenMissing();
    Element* Instantiate(std::string_view templateName, Element*& slot, Vec2 size,
                         TypeInit typeInit);

    Platform& m_platform;
    Element& m_root;
    UserData m_records;
    std::optional<ScreenControllers> m_screens;
    std::function<const Element*(std::string_view)> m_findTemplate;
    bool m_overlayRender = true;
};

}  // namespace tp
