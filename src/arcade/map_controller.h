// The level map: for now a panel with real show and hide; its level pages come
// with later work. NextLevel moves the map on after an Arcade win.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class MapController {
public:
    static Result<std::unique_ptr<MapController>> Create(Platform& platform, Element& screen,
                                                         const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowMap();
    void HideMap();
    // After an Arcade win: shows the page of SceneManager.CurrentLevel.
    void NextLevel();
    // Starts the level of global index `level` (0-based) on the play screen.
    void OnLevelClick(int level);
    void OnBackClick();

    Element* Alpha = nullptr;
    bool IsShowing = false;

private:
    MapController(Platform& platform, Element& screen) : Alpha(&screen), m_platform(platform) {}

    Platform& m_platform;
};

}  // namespace tp
