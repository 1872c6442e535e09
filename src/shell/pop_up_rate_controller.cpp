// The rating prompt: shown and hidden like a screen; either button closes it and
// re-shows the result popup, Rate after opening the game's store page.
#include "shell/pop_up_rate_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"
#include "shell/popup_controller.h"

namespace tp {

Result<std::unique_ptr<PopUpRateController>> PopUpRateController::Create(
    Platform& platform, Element& screen, const SceneConfig&, const ShellConfig& shellConfig,
    PopupController& popup, AudioController& audio) {
    std::unique_ptr<PopUpRateController> rate(
        new PopUpRateController(platform, shellConfig, popup, audio));
    Result<Element*> prompt = Require(screen, "RatePopUp", Needs::Group);
    if (!prompt) return prompt.Failure();
    rate->alpha = prompt.Value();
    return rate;
}

void PopUpRateController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("PopUpRateController.OnButtonNotNowClick",
                      [this](Element&, const auto&) { OnButtonNotNowClick(); });
    handlers.Register("PopUpRateController.OnButtonRateClick",
                      [this](Element&, const auto&) { OnButtonRateClick(); });
}

void PopUpRateController::ShowPopUpRate() {
    ShowScreen(*alpha);
}
void PopUpRateController::HidePopUpRate() {
    HideScreen(*alpha);
}

void PopUpRateController::OnButtonNotNowClick() {
    m_audio.PlayButton(true);
    HidePopUpRate();
    m_popup.ReShowDialog();
}

// An empty rating link goes to the link opener as it is.
void PopUpRateController::OnButtonRateClick() {
    m_audio.PlayButton(true);
    HidePopUpRate();
    m_platform.app.OpenUrl(m_shellConfig.rateUrl);
    m_popup.ReShowDialog();
}

}  // namespace tp
