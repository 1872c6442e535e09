// A second rating panel with "rate now", "remind me later" and "don't ask again"
// buttons. Its buttons are bound in the screen definition, but nothing in the
// game shows the panel; its answers go to "RATE_DATA" and "LEVEL_RATING", which
// nothing reads.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class RateGameController {
public:
    // The panel is "RateGame", an opacity group, under `screen`.
    static Result<std::unique_ptr<RateGameController>> Create(Platform& platform, Element& screen,
                                                              const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    // Opens the game's page in the store app; "RATE_DATA" becomes 1.
    void OnRateNow();
    // "RATE_DATA" and "LEVEL_RATING" become 0.
    void OnRemindMeLater();
    // "RATE_DATA" becomes 1.
    void DontAskAgain();
    void HideRateGame();

    Element* panel = nullptr;

private:
    explicit RateGameController(Platform& platform) : m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
