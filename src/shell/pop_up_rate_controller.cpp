// The rating prompt: either button closes it and brings the result popup back.
#include "shell/pop_up_rate_controller.h"

#include "shell/popup_controller.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/shell_sound.h"

namespace tp {

Result<std::unique_ptr<PopUpRateController>> PopUpRateController::Create(Platform& platform,
                                                                         Element& screen,
                                                                         const SceneConfig&) {
    return std::unique_ptr<PopUpRateController>(new PopUpRateController(platform, screen));
}

void PopUpRateController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("PopUpRateController.OnButtonNotNowClick",
                      [this](Element&, const auto&) { OnButtonNotNowClick(); });
    handlers.Register("PopUpRateController.OnButtonRateClick",
                      [this](Element&, const auto&) { OnButtonRateClick(); });
}

void PopUpRateController::ShowPopUpRate() { ShowScreen(*Alpha); }
void PopUpRateController::HidePopUpRate() { HideScreen(*Alpha); }

void PopUpRateController::OnButtonNotNowClick() {
    PlayClick();
    HidePopUpRate();
    if (PopupController::instance) PopupController::instance->ReShowDialog();
}

void PopUpRateController::OnButtonRateClick() {
    PlayClick();
    HidePopUpRate();
    if (SceneManager::instance) m_platform.app.OpenUrl(SceneManager::instance->RateURL);
    if (PopupController::instance) PopupController::instance->ReShowDialog();
}

}  // namespace tp
