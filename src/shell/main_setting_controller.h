// The settings screen: for now a panel with real show and hide and its back
// button; its check boxes come with later work. It remembers whether it was
// opened from the play screen.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/side_screens.h"

namespace tp {

class MainSettingController final : public SettingsScreen {
public:
    static Result<std::unique_ptr<MainSettingController>> Create(Platform& platform,
                                                                 Element& screen,
                                                                 const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowMainSetting(bool isPlayGame) override;
    void HideMainSetting() override;
    bool IsSettingShown() const override { return IsScreenVisible(*Alpha); }
    bool OpenedFromPlay() const override { return IsPlayGame; }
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
