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
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "arcade/picker_sprites.h"

namespace tp {

class BackGroundController {
public:
    static Result<std::unique_ptr<BackGroundController>> Create(Platform& platform, Element& screen,
                                                                const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowBackGround();
    void HideBackGround();
    void OnBackClick();
    // The sprite of the chosen table background.
    std::string CurrentBackGround() const;

    Element* Alpha = nullptr;
    std::vector<std::string> BG;  // "bg/0", "bg/1", ...

private:
    BackGroundController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
