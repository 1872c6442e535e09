// The Arcade level table the application controller holds, and the level and
// page in force that move with it.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::CreateNewDataUser() {
    m_records.CreateNewDataUser(LevelPerMap, MapNumber);
}
void SceneManager::LoadUserData() {
    AllMapData = m_records.LoadUserData(LevelPerMap, MapNumber);
}
void SceneManager::SaveData() {
    m_records.SaveData(AllMapData);
}
MapData SceneManager::GetMapData(int level) {
    return tp::GetMapData(AllMapData, level);
}

void SceneManager::SelectLevel(int level) {
    CurrentMapData = GetMapData(level);
    CurrentLevel = level;
    CurrentMap = level / kLevelsPerPage + 1;
}

void SceneManager::SavePoint() {
    m_records.SavePoint(AllMapData, CurrentMapData, CurrentLevel, CurrentMap, LevelPerMap,
                        MapNumber);
}

int SceneManager::GetCurrentLevel() {
    return LevelCountOfMap(AllMapData, CurrentMap);
}

}  // namespace tp
