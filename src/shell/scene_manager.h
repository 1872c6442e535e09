// The application controller: it writes the first-run defaults, brings the game
// up behind the loading screen, holds the orientation and the screen-shape
// flags, routes the device's back key, steps the advertisements' pacing (the
// game's, shell/ad_pacing.h) and knows every screen controller. Where the player stands (mode,
// slot, level, page, the level records) is the player's progress (records/player_progress.h).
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
#include "shell/screen_shape.h"
#include "shell/shell_config.h"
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
    // that templates are instantiated under (the canvas); `progress` is loaded
    // here; `ads` is stepped every frame. `screens` are the screens this
    // controller shows, hides and asks, made after it and asked only once they
    // all are (by StartUp and what follows). `takeBackKey` is asked first when
    // the back key is pressed, whether a notice drawn over every screen took it;
    // it may be empty. `config`, `progress`, `ads` and `screens` outlive it.
    static Result<std::unique_ptr<SceneManager>> Create(Platform& platform, Element& root,
                                                        const ShellConfig& config,
                                                        PlayerProgress& progress, AdPacing& ads,
                                                        ShellScreens& screens,
                                                        std::function<bool()> takeBackKey);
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
    void OnScreenSizeChanged(ScreenSize size);

    // How the screens lay themselves out: the orientation in force (the stored
    // setting as last applied) and the screen's shape, each flag set once the
    // screen has had that shape and never cleared.
    GameOrient OrientMode() const { return m_orientMode; }
    ScreenShape Shape() const { return m_shape; }

    int GetGameMode();
    void SetGameMode(int mode);
    int getOrient();
    void ChangeOrient();
    // Applies "ORIENT_MODE" to the screen: non-zero locks portrait, 0 follows the
    // device. Run at creation and after the setting changes.
    void checkOrientOnLoad();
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

    // ---- advertising, as the play screen asks for it ----------------------------------
    void ShowInterstitialBanner();
    // Whether a full-screen advertisement covers the game, from its showing
    // until the service reports it closed.
    bool IsInterstitialOnScreen() const { return m_ads.IsInterstitialOnScreen(); }

private:
    SceneManager(Platform& platform, Element& root, const ShellConfig& config,
                 PlayerProgress& progress, AdPacing& ads, ShellScreens& screens,
                 std::function<bool()> takeBackKey);
    void OnLoadInterstitialBannerSuccess();
    void OnHideInterstitialBanner();
    void WriteFirstRunDefaults();
    Element* Instantiate(std::string_view templateName, Element*& slot, Vec2 size,
                         TypeInit typeInit);

    Platform& m_platform;
    Element& m_root;
    const ShellConfig& m_config;
    PlayerProgress& m_progress;
    AdPacing& m_ads;
    ShellScreens& m_screens;
    std::function<bool()> m_takeBackKey;
    std::function<const Element*(std::string_view)> m_findTemplate;
    bool m_overlayRender = true;

    GameOrient m_orientMode = Auto;
    ScreenShape m_shape;

    // The one instance of each template kind (InitGameScene, InitDialog).
    Element* m_preScene = nullptr;
    Element* m_preDialog = nullptr;
};

}  // namespace tp
