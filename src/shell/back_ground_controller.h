// The background picker: for now a panel with real show and hide and a back
// button to the settings screen; its grid comes with later work. It already owns
// the list of table backgrounds the play screen draws from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/picker_sprites.h"
#include "shell/side_screens.h"

namespace tp {

class BackGroundController final : public BackgroundPicker {
public:
    static Result<std::unique_ptr<BackGroundController>> Create(Platform& platform, Element& screen,
                                                                const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowBackGround() override;
    void HideBackGround() override;
    bool IsBackGroundShown() const override { return IsScreenVisible(*Alpha); }
    void OnBackClick();
    // The sprite of the chosen table background.
    std::string CurrentBackGround() const override;

    Element* Alpha = nullptr;
    std::vector<std::string> BG;  // "bg/0", "bg/1", ...

private:
    BackGroundController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
