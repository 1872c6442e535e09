// The level map's panel, and starting a level from it.
#include "arcade/map_controller.h"

#include <algorithm>

#include "play/play_game_controller.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/shell_sound.h"

namespace tp {
namespace {

// The 0-based index of the last open level of the table: where the player is.
int HighestOpenLevel(const SceneManager& manager) {
    int index = 0;
    int page = 0;
    int highest = 0;
    for (const MapData& record : manager.AllMapData) {
        if (record.Level == 1 && index > 0) ++page;
        ++index;
        if (!record.IsLock) highest = page * kLevelsPerPage + record.Level - 1;
    }
    return highest;
}

}  // namespace

Result<std::unique_ptr<MapController>> MapController::Create(Platform& platform, Element& screen,
                                                             const SceneConfig&) {
    return std::unique_ptr<MapController>(new MapController(platform, screen));
}

void MapController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("MapController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
    handlers.Register("MapController.OnPlayClick", [this](Element&, const auto&) {
        PlayClick();
        if (SceneManager::instance) OnLevelClick(HighestOpenLevel(*SceneManager::instance));
    });
}

void MapController::ShowMap() {
    ShowScreen(*Alpha);
    IsShowing = true;
}

void MapController::HideMap() {
    HideScreen(*Alpha);
    IsShowing = false;
}

void MapController::NextLevel() {
    if (SceneManager* manager = SceneManager::instance)
        manager->CurrentMap = std::max(manager->CurrentLevel, 0) / kLevelsPerPage + 1;
}

// The level being played resumes where it was; another level is dealt anew.
void MapController::OnLevelClick(int level) {
    SceneManager* manager = SceneManager::instance;
    if (!manager || !manager->playGameController) return;
    HideMap();
    manager->m_GameMode = SceneManager::Arcade;
    manager->GameModeSave = 0;
    if (level == manager->CurrentLevel) {
        manager->playGameController->ShowPlayGame(false, true);
        return;
    }
    manager->CurrentLevel = level;
    manager->CurrentMap = level / kLevelsPerPage + 1;
    manager->CurrentMapData = manager->GetMapData(level);
    manager->playGameController->ShowPlayGame(false, false);
    manager->playGameController->NewGame();
}

void MapController::OnBackClick() {
    PlayClick();
    if (SceneManager::instance) SceneManager::instance->OnButtonBackNativeClick();
}

}  // namespace tp
