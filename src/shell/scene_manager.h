// The application controller: it writes the first-run defaults, brings the game
// up behind the loading screen, holds the orientation and the screen-shape
// flags, routes the device's back key, paces the advertisements and knows
// every screen controller. Where the player stands (mode, slot, level, page,
// the level records) is the player's progress (records/player_progress.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "records/game_mode.h"
#include "shell/ad_pacing.h"
#include "shell/shell_screens.h"

namespace tp {

class PlayerProgress;

inline constexpr std::string_view kOrientModeKey = "ORIENT_MODE";
inline constexpr std::string_view kGameModeKey = "GAME_MODE";
inline constexpr std::string_view kRateDataKey = "RATE_DATA";
inline constexpr std::string_view kLevelRatingKey = "LEVEL_RATING";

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

    // Runs the creation steps: the first-run defaults, the level records, the
    // advertising subscriptions and the stored orientation. `root` is the element
    // that templates are instantiated under (the canvas); `config` holds the
    // "SceneManager" values; `progress` is loaded here. `screens` are the
    // screens this controller shows, hides and asks, made after it and asked
    // only once they all are (by StartUp and what follows).
    static Result<std::unique_ptr<SceneManager>> Create(Platform& platform, Element& root,
                                                        const SceneConfig& config,
                                                        PlayerProgress& progress,
                                                        ShellScreens& screens);
    // The shape of a new player's level table, from the same "SceneManager"
    // values: levels a page and pages.
    static int LevelPerMapOf(const SceneConfig& config);
    static int MapNumberOf(const SceneConfig& config);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    ShellScreens& Screens() { return m_screens; }

    // Once every screen is made: reads the summary keys, hides every screen and
    // runs the loading screen.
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

    // ---- settings and state that cross screens ----------------------------------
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
    SceneManager(Platform& platform, Element& root, PlayerProgress& progress,
                 ShellScreens& screens);
    void WriteFirstRunDefaults();
    Element* Instantiate(std::string_view templateName, Element*& slot, Vec2 size,
                         TypeInit typeInit);

    Platform& m_platform;
    Element& m_root;
    PlayerProgress& m_progress;
    ShellScreens& m_screens;
    std::function<const Element*(std::string_view)> m_findTemplate;
    bool m_overlayRender = true;
};

}  // namespace tp
