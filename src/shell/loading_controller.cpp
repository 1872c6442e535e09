// The loading screen and its one-second bar.
#include "shell/loading_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/ad_pacing.h"
#include "shell/home_controller.h"

namespace tp {

// Fills a bar by a tween and then hands over to the home screen. ShowLoading starts the tween,
// UpdateLoading draws each value, and its completion calls HideLoading, which reads the isLoadGame
// flag kept from the start to decide whether the home screen and the advertisements follow.
LoadingController::LoadingController(Platform& platform, Element& screen, AdPacing& ads,
                                     HomeController& home)
    : loading(&screen), m_platform(platform), m_ads(ads), m_home(home) {}

LoadingController::~LoadingController() {
    // The tween's callbacks capture this, so a bar still filling must be stopped before the object
    // goes.
    m_platform.loop.tweens.Kill(this);
}

Result<std::unique_ptr<LoadingController>> LoadingController::Create(Platform& platform,
                                                                     Element& screen,
                                                                     const SceneConfig& config,
                                                                     AdPacing& ads,
                                                                     HomeController& home) {
    std::unique_ptr<LoadingController> loading(new LoadingController(platform, screen, ads, home));
    Result<Element*> bar = Require(screen, "LoadingBar", Needs::Image);
    if (!bar) return bar.Failure();
    loading->loadingBar = bar.Value();
    loading->loadingTime =
        config.GetFloat("LoadingController", "LoadingTime", loading->loadingTime);
    return loading;
}

void LoadingController::RegisterHandlers(HandlerRegistry&) {}

void LoadingController::ShowLoading(bool loadGame) {
    isLoadGame = loadGame;
    ShowScreen(*loading);
    // A second call while the bar is filling starts it afresh; the earlier tween would otherwise
    // finish first and hide the panel too soon.
    m_platform.loop.tweens.Kill(this);
    // Empties the bar at once, as it may still be full from the last run.
    UpdateLoading(0);
    m_platform.loop.tweens.Value(this, 0, 1, loadingTime, [this](float v) { UpdateLoading(v); })
        .OnComplete([this] { HideLoading(); });
    // The home screen's pictures are read while the bar fills, so that it takes
    // touches the moment the bar is full.
    if (!loadGame && m_platform.loop.hooks.prepare)
        m_platform.loop.hooks.prepare(m_home.Screen(), false);
}

void LoadingController::UpdateLoading(float amount) {
    loadingBar->image->fillAmount = amount;
}

void LoadingController::HideLoading() {
    HideScreen(*loading);
    // When a game is being loaded, only the panel goes away: no home screen, banner or
    // interstitial follows.
    if (isLoadGame) return;
    m_home.ShowHome(false);
    m_ads.startShowBanner = true;
    m_ads.ShowBanner(true);
    m_ads.LoadInterstitial();
}

}  // namespace tp
