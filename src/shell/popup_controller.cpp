// The result popup: what it shows for each mode, the best time it records, the
// rating prompt it gives way to, and its buttons.
#include "shell/popup_controller.h"

#include <algorithm>
#include <cstdio>

#include "play/play_game_controller.h"
#include "shell/audio_controller.h"
#include "shell/daily_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/scene_lookup.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/user_data.h"

namespace tp {
namespace {

constexpr float kPortraitScale = 1.3f;
constexpr float kWideLandscapeScale = 1.0f;

void SetText(Element* element, const std::string& text) {
    if (element && element->text) element->text->text = text;
}

}  // namespace

std::string FormatPopupTime(int seconds) {
    const int t = std::clamp(seconds, 0, 5999);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
    return text;
}

PopupController* PopupController::instance = nullptr;

PopupController::PopupController(Platform& platform, Element& screen)
    : Alpha(&screen), m_platform(platform) {}

PopupController::~PopupController() {
    if (instance == this) instance = nullptr;
}

Result<std::unique_ptr<PopupController>> PopupController::Create(Platform& platform,
                                                                 Element& screen,
                                                                 const SceneConfig&) {
    std::unique_ptr<PopupController> popup(new PopupController(platform, screen));
    Lookup find(screen);
    popup->Panel = find.Get("Panel");
    popup->Retry = find.Optional("Retry", Needs::Button);
    popup->Next = find.Optional("Next", Needs::Button);
    popup->Menu = find.Optional("Menu", Needs::Button);
    popup->TimeText = find.Optional("TimeText", Needs::Text);
    popup->BestText = find.Optional("BestText", Needs::Text);
    popup->Caption = find.Optional("Caption", Needs::Text);
    if (!find.Ok()) return find.Failure();
    instance = popup.get();
    return popup;
}

void PopupController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (PopupController::*op)()) {
        handlers.Register(std::string("PopupController.") + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnButtonRetryClick", &PopupController::OnButtonRetryClick);
    add("OnButtonNextClick", &PopupController::OnButtonNextClick);
    add("OnMenuClick", &PopupController::OnMenuClick);
    add("onButtonContinueClick", &PopupController::onButtonContinueClick);
}

bool PopupController::IsShown() const { return IsScreenVisible(*Alpha); }

void PopupController::ShowPopup(int time, bool isNormal, const std::string& daily) {
    SceneManager* manager = SceneManager::instance;
    if (manager && manager->m_GameMode == SceneManager::Arcade) {
        _time = time;
        _isNormal = isNormal;
        const long long level = static_cast<long long>(manager->CurrentLevel) + 1;
        const int every = manager->NumberLevelShowPopUp;
        if (level >= 1 && every != 0 && level % every == 0 && manager->popUpRateController) {
            manager->popUpRateController->ShowPopUpRate();
            return;  // ReShowDialog follows when the prompt closes
        }
    }
    ShowScreen(*Alpha);
    Panel->active = true;
    Fill(time, isNormal, daily);
    ApplyLayoutRule(true);
}

void PopupController::ReShowDialog() {
    ShowScreen(*Alpha);
    Panel->active = true;
    SceneManager* manager = SceneManager::instance;
    if (manager && manager->m_GameMode == SceneManager::Arcade) Fill(_time, _isNormal, "");
    ApplyLayoutRule(true);
}

void PopupController::HidePopup() {
    HideScreen(*Alpha);
    Panel->active = true;
}

// What the popup says for the mode, and the best time it keeps: an Arcade or
// Daily win faster than "BEST_SCORE" (or the first one) is a new record.
void PopupController::Fill(int time, bool isNormal, const std::string& daily) {
    SceneManager* manager = SceneManager::instance;
    const int mode = manager ? manager->m_GameMode : SceneManager::Classis;
    Stars = StarsForTime(time, kTimeRate);
    SetText(TimeText, "Time " + FormatPopupTime(time));
    if (mode == SceneManager::Classis) {
        IsRecord = false;
        const std::vector<int> top = manager ? manager->GetTopScore() : std::vector<int>{};
        BestTime = top.empty() ? kEmptyBestTime : top.front();
        SetText(Caption, "Classic Mode");
        SetText(BestText, BestTime == kEmptyBestTime ? "" : "Best " + FormatPopupTime(BestTime));
        return;
    }
    BestTime = m_platform.prefs.GetInt(kBestScoreKey);
    IsRecord = BestTime == 0 || BestTime > time;
    if (IsRecord) m_platform.prefs.SetInt(kBestScoreKey, time);
    SetText(BestText, "Best " + FormatPopupTime(BestTime));
    if (mode == SceneManager::Arcade) {
        const int level = manager ? (isNormal ? manager->CurrentLevel + 1 : manager->CurrentLevel) : 0;
        SetText(Caption, "Level " + std::to_string(level));
    } else {
        SetText(Caption, "Daily Challenge  " + daily);
        if (manager && manager->dailyController) manager->dailyController->saveDaily(time, Stars);
    }
}

void PopupController::CheckLoseUI() { ApplyLayoutRule(false); }
void PopupController::CheckRotate() { ApplyLayoutRule(true); }

// Portrait enlarges both popups; a wide landscape screen brings them back to
// their own size; other landscape screens keep what they have.
void PopupController::ApplyLayoutRule(bool onlyWhenShown) {
    if (onlyWhenShown && !IsShown()) return;
    const ScreenSize size = m_platform.screen.Size();
    float scale = 0;
    if (size.width <= size.height)
        scale = kPortraitScale;
    else if (SceneManager::instance && SceneManager::instance->IsS8_2)
        scale = kWideLandscapeScale;
    else
        return;
    Alpha->scale = {scale, scale};
    if (PopUpLose) PopUpLose->scale = {scale, scale};
}

// Retry only closes the popup: the screen definition binds the new deal after it.
void PopupController::OnButtonRetryClick() {
    if (AudioController* audio = AudioController::instance) {
        audio->PlayWinGame(false);
        audio->PlayButton(true);
    }
    HidePopup();
}

void PopupController::OnButtonNextClick() {
    if (AudioController* audio = AudioController::instance) {
        audio->PlayWinGame(false);
        audio->PlayButton(true);
    }
    SceneManager* manager = SceneManager::instance;
    if (!manager || !manager->playGameController) return;
    PlayGameController& play = *manager->playGameController;
    if (manager->m_GameMode != SceneManager::Arcade) {
        HidePopup();
        play.NewGame();
    } else if (play.isWin) {
        play.RunWin();
    } else {
        play.NewGame();
    }
}

void PopupController::OnMenuClick() {
    SceneManager* manager = SceneManager::instance;
    if (!manager || !manager->playGameController) return;
    PlayGameController& play = *manager->playGameController;
    switch (manager->m_GameMode) {
        case SceneManager::Arcade:
            play.RunWin();
            break;
        case SceneManager::Classis:
            play.OnButtonBackClick();
            break;
        case SceneManager::Daily:
            play.OnButtonBackClick();
            if (manager->dailyController) manager->dailyController->ShowDaily(true);
            break;
    }
}

void PopupController::onButtonContinueClick() {
    if (PopUpLose) HideScreen(*PopUpLose);
    m_platform.loop.timeScale = 1;
    if (SceneManager::instance && SceneManager::instance->playGameController)
        SceneManager::instance->playGameController->NewGame();
}

}  // namespace tp
