// The prompt that invites the player to rate the game, offered instead of the
// result popup on every twentieth Arcade level; closing it shows the popup.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class PopUpRateController {
public:
    static Result<std::unique_ptr<PopUpRateController>> Create(Platform& platform, Element& screen,
                                                               const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowPopUpRate();
    void HidePopUpRate();
    void OnButtonNotNowClick();
    void OnButtonRateClick();

    Element* Alpha = nullptr;

private:
    PopUpRateController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
