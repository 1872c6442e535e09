// The player's records as the other screens reach them through the application
// controller: the level table it holds and the keys of the preferences store.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::CreateNewDataUser() {
    m_userData.CreateNewDataUser(LevelPerMap, MapNumber);
}
void SceneManager::LoadUserData() {
    AllMapData = m_userData.LoadUserData(LevelPerMap, MapNumber);
}
void SceneManager::SaveData() {
    m_userData.SaveData(AllMapData);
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
    m_userData.SavePoint(AllMapData, CurrentMapData, CurrentLevel, CurrentMap, LevelPerMap,
                         MapNumber);
}

void SceneManager::SaveTopScore(int time) {
    m_userData.SaveTopScore(time);
}
std::vector<int> SceneManager::GetTopScore() {
    return m_userData.GetTopScore();
}
int SceneManager::GetBestTime() {
    return m_userData.GetBestTime();
}
int SceneManager::GetBestScore() {
    return m_userData.GetBestScore();
}
int SceneManager::GetCurrentLevel() {
    return LevelCountOfMap(AllMapData, CurrentMap);
}
int SceneManager::GetCardBack() {
    return m_userData.GetCardBack();
}
void SceneManager::SetCardBack(int cardBack) {
    m_userData.SetCardBack(cardBack);
}
int SceneManager::GetCardFace() {
    return m_userData.GetCardFace();
}
void SceneManager::SetCardFace(int cardFace) {
    m_userData.SetCardFace(cardFace);
}
int SceneManager::GetBackGround() {
    return m_userData.GetBackGround();
}
void SceneManager::SetBackGround(int backGround) {
    m_userData.SetBackGround(backGround);
}
int SceneManager::GetCardPackNum() {
    return m_userData.GetCardPackNum();
}
void SceneManager::SetCardPackNum() {
    m_userData.SetCardPackNum();
}
int SceneManager::GetBGNum() {
    return m_userData.GetBGNum();
}
void SceneManager::SetBGNum() {
    m_userData.SetBGNum();
}
int SceneManager::GetCardFaceNum() {
    return m_userData.GetCardFaceNum();
}
void SceneManager::SetCardFaceNum() {
    m_userData.SetCardFaceNum();
}
int SceneManager::GetHand() {
    return m_userData.GetHand();
}
void SceneManager::SetHand(int isLeft) {
    m_userData.SetHand(isLeft);
}
int SceneManager::GetHandMode() {
    return m_userData.GetHandMode();
}

}  // namespace tp
