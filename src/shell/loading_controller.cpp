// The loading screen and its one-second bar.
#include "shell/loading_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"

namespace tp {

LoadingController::LoadingController(Platform& platform, Element& screen)
    : Loading(&screen), m_platform(platform) {}

LoadingController::~LoadingController() {
    m_platform.loop.tweens.Kill(this);
}

Result<std::unique_ptr<LoadingController>> LoadingController::Create(Platform& platform,
                                                                     Element& screen,
                                                                     const SceneConfig& config) {
    std::unique_ptr<LoadingController> loading(new LoadingController(platform, screen));
    Result<Element*> bar = Require(screen, "LoadingBar", Needs::Image);
    if (!bar) return bar.Failure();
    loading->LoadingBar = bar.Value();
    loading->LoadingTime =
        config.GetFloat("LoadingController", "LoadingTime", loading->LoadingTime);
    return loading;
}

void LoadingController::RegisterHandlers(HandlerRegistry&) {}

void LoadingController::ShowLoading(bool loadGame) {
    isLoadGame = loadGame;
    ShowScreen(*Loading);
    m_platform.loop.tweens.Kill(this);
    UpdateLoading(0);
    m_platform.loop.tweens.Value(this, 0, 1, LoadingTime, [this](float v) { UpdateLoading(v); })
        .OnComplete([this] { HideLoading(); });
}

void LoadingController::UpdateLoading(float amount) {
    LoadingBar->image->fillAmount = amount;
}

void LoadingController::HideLoading() {
    HideScreen(*Loading);
    if (isLoadGame) return;
    if (HomeController::instance) HomeController::instance->ShowHome(false);
    if (SceneManager* manager = SceneManager::instance) {
        manager->ads.StartShowBanner = true;
        manager->ShowBanner(true);
        manager->LoadNewIntertitialBanner();
    }
}

}  // namespace tp
