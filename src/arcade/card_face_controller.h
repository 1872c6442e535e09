// The card face picker: for now a panel with real show and hide and a back button
// to the settings screen; its grid comes with later work. It already owns the
// decks the play screen draws its faces from.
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

class CardFaceController {
public:
    static Result<std::unique_ptr<CardFaceController>> Create(Platform& platform, Element& screen,
                                                              const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowCardFace();
    void HideCardFace();
    void OnBackClick();
    // The 52 face sprites of the chosen deck, by card value.
    std::vector<std::string> GetCurrentCardFace() const;

    Element* Alpha = nullptr;
    std::vector<std::string>
        Decks;  // "face/0", "face/1", ...: a deck's sprites are "<deck>/<value>"

private:
    CardFaceController(Platform& platform, Element& screen)
        : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
