// The prompt that invites the player to rate the game, offered instead of the
// result popup on every NumberLevelShowPopUp-th Arcade level; either of its
// buttons closes it and brings the result popup back. It records nothing, so it
// comes again at the next such level.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/shell_config.h"

namespace tp {

class AudioController;
class PopupController;

class PopUpRateController {
public:
    // The prompt is "RatePopUp", an opacity group, under `screen` (or the screen
    // itself). Rate opens the game's rating link; either answer brings the
    // result popup back. `shellConfig`, `popup` and `audio` outlive the prompt.
    static Result<std::unique_ptr<PopUpRateController>> Create(Platform& platform, Element& screen,
                                                               const SceneConfig& config,
                                                               const ShellConfig& shellConfig,
                                                               PopupController& popup,
                                                               AudioController& audio);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowPopUpRate();
    void HidePopUpRate();
    void OnButtonNotNowClick();
    void OnButtonRateClick();

    Element* alpha = nullptr;

private:
    PopUpRateController(Platform& platform, const ShellConfig& shellConfig, PopupController& popup,
                        AudioController& audio)
        : m_platform(platform), m_shellConfig(shellConfig), m_popup(popup), m_audio(audio) {}
    Platform& m_platform;
    const ShellConfig& m_shellConfig;
    PopupController& m_popup;
    AudioController& m_audio;
};

}  // namespace tp
