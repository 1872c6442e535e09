// The daily screen's panel, its Play and back buttons.
#include "shell/daily_controller.h"

#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"
#include "shell/shell_sound.h"

namespace tp {

Result<std::unique_ptr<DailyController>> DailyController::Create(Platform& platform,
                                                                 Element& screen,
                                                                 const SceneConfig&) {
    std::unique_ptr<DailyController> daily(new DailyController(platform, screen));
    const LocalDateTime today = platform.clock.Now();
    // The local day is taken once, at creation: 1 February gives 32. It doesn't move on at
    // midnight; only SetCurrentDaily changes it afterwards.
    daily->CurrentDaily = DayOfYear(today.year, today.month, today.day);
    return daily;
}

void DailyController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("DailyController.onButtonPlayClick",
                      [this](Element&, const auto&) { onButtonPlayClick(); });
    handlers.Register("DailyController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
}

void DailyController::ShowDaily(bool) {
    ShowScreen(*Alpha);
}
void DailyController::HideDaily() {
    HideScreen(*Alpha);
}

void DailyController::onButtonPlayClick() {
    PlayClick();
    SceneManager* manager = SceneManager::instance;
    // With no manager the click still sounds, but the panel stays open and nothing is dealt.
    if (!manager) return;
    // The mode is entered before ShowPlayGame, so the play screen opens with Daily already in
    // force.
    manager->EnterMode(SceneManager::Daily);
    // The home screen is still shown under this panel, so both must be hidden. Otherwise its
    // IsShowing would stay true and it would go on laying itself out at each size change during
    // the deal.
    if (manager->homeController) manager->homeController->HideHome();
    HideDaily();
    if (manager->playGameController) manager->playGameController->ShowPlayGame(false, true);
}

void DailyController::OnBackClick() {
    PlayClick();
    // The panel doesn't hide itself here; what going back means is left to the manager.
    if (SceneManager::instance) SceneManager::instance->OnButtonBackNativeClick();
}

// The calendar that records solved days comes with the daily screen itself.
void DailyController::saveDaily(int, int) {}

}  // namespace tp
