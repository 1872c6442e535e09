// The card back picker: for now a panel with real show and hide and a back button
// to the settings screen; its grid comes with later work. It already owns the list
// of card backs the play screen draws from.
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

class CardPackController {
public:
    static Result<std::unique_ptr<CardPackController>> Create(Platform& platform, Element& screen,
                                                              const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowCardPack();
    void HideCardPack();
    void OnBackClick();
    // The sprite of the chosen card back.
    std::string CurrentCardBack() const;

    Element* Alpha = nullptr;
    std::vector<std::string> CardBack;  // "back/0", "back/1", ...

private:
    CardPackController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
