// The settings screen's panel, its back button and the ways to the pickers.
#include "arcade/main_setting_controller.h"

#include "play/play_game_controller.h"
#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/shell_sound.h"
#include "shell/sound_manager.h"

namespace tp {

Result<std::unique_ptr<MainSettingController>> MainSettingController::Create(Platform& platform,
                                                                             Element& screen,
                                                                             const SceneConfig&) {
    return std::unique_ptr<MainSettingController>(new MainSettingController(platform, screen));
}

void MainSettingController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (MainSettingController::*op)()) {
        handlers.Register(std::string("MainSettingController.") + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnBackClick", &MainSettingController::OnBackClick);
    add("OnCardPackClick", &MainSettingController::OnCardPackClick);
    add("OnBackGroundClick", &MainSettingController::OnBackGroundClick);
    add("OnCardFaceClick", &MainSettingController::OnCardFaceClick);
    add("OnSoundClick", &MainSettingController::OnSoundClick);
}

void MainSettingController::ShowMainSetting(bool isPlayGame) {
    IsPlayGame = isPlayGame;
    ShowScreen(*Alpha);
}

void MainSettingController::HideMainSetting() {
    HideScreen(*Alpha, kSettingHiddenPosition);
}

// Back to the deal in memory when opened from the play screen.
void MainSettingController::OnBackClick() {
    PlayClick();
    HideMainSetting();
    SceneManager* manager = SceneManager::instance;
    if (!manager) return;
    if (IsPlayGame && manager->playGameController)
        manager->playGameController->ShowPlayGame(true, true);
    else if (manager->homeController)
        manager->homeController->ShowHome(false);
}

void MainSettingController::OnCardPackClick() {
    PlayClick();
    HideMainSetting();
    if (SceneManager::instance && SceneManager::instance->cardPackController)
        SceneManager::instance->cardPackController->ShowCardPack();
}

void MainSettingController::OnBackGroundClick() {
    PlayClick();
    HideMainSetting();
    if (SceneManager::instance && SceneManager::instance->backGroundController)
        SceneManager::instance->backGroundController->ShowBackGround();
}

void MainSettingController::OnCardFaceClick() {
    PlayClick();
    HideMainSetting();
    if (SceneManager::instance && SceneManager::instance->cardFaceController)
        SceneManager::instance->cardFaceController->ShowCardFace();
}

// The sound choice takes effect at once through the master volume.
void MainSettingController::OnSoundClick() {
    PlayClick();
    if (SoundManager* sound = SoundManager::instance) {
        sound->OnOffSound();
        sound->ApplyVolume();
    }
}

}  // namespace tp
