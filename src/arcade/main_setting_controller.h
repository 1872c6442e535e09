// The settings screen: for now a panel with real show and hide and its back
// button; its check boxes come with later work. It remembers whether it was
// opened from the play screen.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class MainSettingController {
public:
    static Result<std::unique_ptr<MainSettingController>> Create(Platform& platform,
                                                                 Element& screen,
                                                                 const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowMainSetting(bool isPlayGame);
    void HideMainSetting();
    // Its back button: back to the deal in memory, or to the home screen.
    void OnBackClick();
    void OnCardPackClick();
    void OnBackGroundClick();
    void OnCardFaceClick();
    void OnSoundClick();

    Element* Alpha = nullptr;
    bool IsPlayGame = false;

private:
    MainSettingController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}

    Platform& m_platform;
};

}  // namespace tp
