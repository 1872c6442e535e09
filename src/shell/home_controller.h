// The home screen: the three modes, the settings, more games and the rating
// link, laid out for portrait or landscape and the screen's shape.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/screen_shape.h"
#include "shell/shell_config.h"

namespace tp {

// One layout of the home screen: the local places of the four blocks and the
// scale of the button box.
struct HomeLayout {
    std::array<Vec2, 4> blocks;
    float buttonScale = 1;
};

HomeLayout HomePortraitLayout(ScreenShape shape);
HomeLayout HomeLandscapeLayout(ScreenShape shape);

class AudioController;
class SceneManager;
class PlayerProgress;

class HomeController {
public:
    // Needs under `screen`: "Arcade", "Classis", "More" (buttons), "ButtonBox",
    // "Title" (an image), "AllObject0" to "AllObject3", "MoreBtnPos",
    // "RateBtnPos", "RateBtn" and "Daily" (an overlay with an opacity group).
    // The links are `shellConfig`'s. `shellConfig`, `manager`, `progress` and
    // `audio` outlive the controller.
    static Result<std::unique_ptr<HomeController>> Create(Platform& platform, Element& screen,
                                                          const SceneConfig& config,
                                                          const ShellConfig& shellConfig,
                                                          SceneManager& manager,
                                                          PlayerProgress& progress,
                                                          AudioController& audio);
    ~HomeController();
    HomeController(const HomeController&) = delete;
    HomeController& operator=(const HomeController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);
    // Copies the game's links; run once at start-up.
    void StartUp();

    void ShowHome(bool isplay);
    void HideHome();
    // The screen's root, for making its pictures ready before it is shown.
    const Element& Screen() const { return *alpha; }

    void OnButtonArcadeClick();
    void OnButtonClassisClick();
    void ButtonDailyClick();
    void ButtonSettingClick();
    // The statistics screen opens over the home screen.
    void OnButtonStatisticsClick();
    // The "?" button: how to play, over the home screen.
    void OnHowToPlayClick();
    void OnButtonMoreClick();
    void OnRateGameClick();
    void OnDailyClick();
    void ButtonHomeClick();
    void ButtonBackClick();

    // Lays the screen out by the orientation setting; the size-change rule does
    // so by the screen's shape, and only while the screen is shown.
    void changeOrient();
    void OnScreenSizeChanged(ScreenSize size);
    void LayoutPortrait();
    void LayoutLandscape();

    Element* alpha = nullptr;  // the screen (its opacity group)
    // Opens how to play; set by the game around the screen.
    std::function<void()> showHowToPlay;
    // Runs a deal now, or once how to play, opening first on a game never
    // played, is closed; set by the game around the screen (without it the deal
    // goes ahead).
    std::function<void(std::function<void()> deal)> beforeFirstDeal;
    Element* arcade = nullptr;
    Element* classis = nullptr;
    Element* moreElement = nullptr;
    Element* daily = nullptr;
    Element* buttonBox = nullptr;
    Element* title = nullptr;
    std::string title1 = "title/portrait";
    std::string title2 = "title/landscape";
    std::array<Element*, 4> allObject{};
    Element* moreBtnPos = nullptr;
    Element* rateBtnPos = nullptr;
    Element* rateBtn = nullptr;
    std::string moreGameUrl;
    bool isPlayGame = false;
    bool isShowing = false;

private:
    HomeController(Platform& platform, Element& screen, const ShellConfig& shellConfig,
                   SceneManager& manager, PlayerProgress& progress, AudioController& audio);
    void ApplyTitle(const std::string& sprite);
    void ApplyLayout(const HomeLayout& layout);
    void PlaceMoreAndRate();

    Platform& m_platform;
    const ShellConfig& m_shellConfig;
    SceneManager& m_manager;
    PlayerProgress& m_progress;
    AudioController& m_audio;
};

}  // namespace tp
