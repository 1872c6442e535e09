// The home screen: the mode buttons, the links and the layout for portrait and
// landscape with its variants for the screen's shape.
#include "shell/home_controller.h"

#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "platform/scene/sprite_catalogue.h"
#include "play/play_game_controller.h"
#include "play/saved_deal.h"
#include "shell/daily_controller.h"
#include "shell/scene_lookup.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/shell_sound.h"

namespace tp {
namespace {

ScreenShape CurrentShape() {
    const SceneManager* m = SceneManager::instance;
    return m ? ScreenShape{m->IsS8_1, m->IsS8_2, m->IsS8_3} : ScreenShape{};
}

}  // namespace

// In portrait only the 3 : 4 shape changes anything (the tall ones keep the
// plain layout).
HomeLayout HomePortraitLayout(ScreenShape shape) {
    HomeLayout layout{{Vec2{0, 450}, Vec2{0, 154}, Vec2{0, -116}, Vec2{0, -380}}, 1};
    if (shape.IsS8_3) layout.buttonScale = 0.7f;
    return layout;
}

// In landscape the 9 : 16 and 3 : 4 shapes lift the blocks, and the taller
// ones shrink the buttons.
HomeLayout HomeLandscapeLayout(ScreenShape shape) {
    HomeLayout layout{{Vec2{0, 190}, Vec2{-250, -5}, Vec2{250, -5}, Vec2{0, -250}}, 1};
    if (shape.IsS8_1 || shape.IsS8_3) {
        if (shape.IsS8_1) layout.buttonScale = 0.8f;
        layout.blocks[0] = {0, 260};
        layout.blocks[1] = {-250, 15};
        layout.blocks[2] = {250, 15};
    } else if (shape.IsS8_2) {
        layout.buttonScale = 0.7f;
    }
    return layout;
}

HomeController* HomeController::instance = nullptr;

HomeController::HomeController(Platform& platform, Element& screen)
    : Alpha(&screen), m_platform(platform) {}

HomeController::~HomeController() {
    m_platform.sizeChanges.Unsubscribe(this);
    if (instance == this) instance = nullptr;
}

Result<std::unique_ptr<HomeController>> HomeController::Create(Platform& platform, Element& screen,
                                                               const SceneConfig& config) {
    std::unique_ptr<HomeController> home(new HomeController(platform, screen));
    Lookup find(screen);
    home->m_Arcade = find.Get("Arcade", Needs::Button);
    home->m_Classis = find.Get("Classis", Needs::Button);
    home->m_More = find.Get("More", Needs::Button);
    home->ButtonBox = find.Get("ButtonBox");
    home->Title = find.Get("Title", Needs::Image);
    for (size_t i = 0; i < home->AllObject.size(); ++i)
        home->AllObject[i] = find.Get("AllObject" + std::to_string(i));
    home->MoreBtnPos = find.Get("MoreBtnPos");
    home->RateBtnPos = find.Get("RateBtnPos");
    home->RateBtn = find.Get("RateBtn", Needs::Button);
    home->Daily = find.Get("Daily");
    if (!find.Ok()) return find.Failure();

    home->Title1 = config.GetString("HomeController", "Title1", home->Title1);
    home->Title2 = config.GetString("HomeController", "Title2", home->Title2);
    instance = home.get();
    HomeController* self = home.get();
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return home;
}

void HomeController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (HomeController::*op)()) {
        handlers.Register(std::string("HomeController.") + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnButtonArcadeClick", &HomeController::OnButtonArcadeClick);
    add("OnButtonClassisClick", &HomeController::OnButtonClassisClick);
    add("ButtonDailyClick", &HomeController::ButtonDailyClick);
    add("ButtonSettingClick", &HomeController::ButtonSettingClick);
    add("OnButtonMoreClick", &HomeController::OnButtonMoreClick);
    add("OnRateGameClick", &HomeController::OnRateGameClick);
    add("OnDailyClick", &HomeController::OnDailyClick);
    add("ButtonHomeClick", &HomeController::ButtonHomeClick);
    add("ButtonBackClick", &HomeController::ButtonBackClick);
}

void HomeController::StartUp() {
    if (SceneManager::instance) MoreGameURL = SceneManager::instance->MoreGameURL;
}

void HomeController::ShowHome(bool isplay) {
    isPlayGame = isplay;
    // Coming home forgets a pending full-screen advertisement.
    if (SceneManager* manager = SceneManager::instance)
        if (manager->playGameController) manager->playGameController->ShowAds = false;
    ShowScreen(*Alpha);
    IsShowing = true;
    changeOrient();
    SetGroupVisible(*Daily, false);
}

void HomeController::HideHome() {
    HideScreen(*Alpha);
    IsShowing = false;
}

void HomeController::OnButtonArcadeClick() {
    PlayClick();
    SceneManager* manager = SceneManager::instance;
    if (!manager) return;
    manager->m_GameMode = SceneManager::Arcade;
    manager->GameModeSave = 0;
    HideHome();
    if (m_platform.prefs.GetInt(SlotKey(kSaveKey, 0)) == 1) {
        if (PlayGameController* play = manager->playGameController) {
            play->ShowPlayGame(false, true);
            play->LoadLevelText();
        }
    } else if (manager->mapController) {
        manager->mapController->ShowMap();
    }
}

void HomeController::OnButtonClassisClick() {
    PlayClick();
    SceneManager* manager = SceneManager::instance;
    if (!manager) return;
    manager->CurrentLevel = -1;
    manager->GameModeSave = 1;
    manager->m_GameMode = SceneManager::Classis;
    HideHome();
    if (PlayGameController* play = manager->playGameController) {
        play->ShowPlayGame(false, true);
        play->LoadLevelText();
    }
}

// The daily screen covers the home screen, which stays where it is.
void HomeController::ButtonDailyClick() {
    PlayClick();
    SceneManager* manager = SceneManager::instance;
    if (!manager) return;
    manager->GameModeSave = 2;
    manager->m_GameMode = SceneManager::Daily;
    if (manager->dailyController) manager->dailyController->ShowDaily(false);
}

void HomeController::ButtonSettingClick() {
    PlayClick();
    HideHome();
    if (SceneManager::instance && SceneManager::instance->mainSettingController)
        SceneManager::instance->mainSettingController->ShowMainSetting(false);
}

void HomeController::OnButtonMoreClick() {
    PlayClick();
    if (SceneManager::instance) m_platform.app.OpenUrl(SceneManager::instance->MoreGameURL);
}

void HomeController::OnRateGameClick() {
    if (SceneManager::instance) m_platform.app.OpenUrl(SceneManager::instance->RateURL);
}

void HomeController::OnDailyClick() {
    SetGroupVisible(*Daily, true);
}

void HomeController::ButtonHomeClick() {
    PlayClick();
    m_platform.app.ReloadFirstScene();
}

void HomeController::ButtonBackClick() {
    PlayClick();
    m_platform.app.Quit();
}

void HomeController::changeOrient() {
    const SceneManager* manager = SceneManager::instance;
    const int mode = manager ? manager->OrientMode : SceneManager::Portrait;
    if (mode == SceneManager::Auto) {
        const ScreenSize size = m_platform.screen.Size();
        if (size.width < size.height)
            LayoutPortrait();
        else
            LayoutLandscape();
    } else if (mode == SceneManager::Portrait) {
        LayoutPortrait();
    } else {
        LayoutLandscape();
    }
}

// A hidden home screen is laid out when it is next shown.
void HomeController::OnScreenSizeChanged(ScreenSize size) {
    const SceneManager* manager = SceneManager::instance;
    if (!IsShowing || !manager || manager->OrientMode != SceneManager::Auto) return;
    if (size.width < size.height)
        LayoutPortrait();
    else
        LayoutLandscape();
}

void HomeController::LayoutPortrait() {
    ApplyTitle(Title1);
    ApplyLayout(HomePortraitLayout(CurrentShape()));
}

void HomeController::LayoutLandscape() {
    ApplyTitle(Title2);
    ApplyLayout(HomeLandscapeLayout(CurrentShape()));
}

// The title takes its picture at the picture's natural size.
void HomeController::ApplyTitle(const std::string& sprite) {
    Title->image->sprite = sprite;
    if (m_platform.sprites)
        if (const SpriteInfo* info = m_platform.sprites->Find(sprite))
            Title->SetSize(info->NaturalSize());
}

void HomeController::ApplyLayout(const HomeLayout& layout) {
    for (size_t i = 0; i < AllObject.size(); ++i) AllObject[i]->SetLocalPosition(layout.blocks[i]);
    ButtonBox->scale = {layout.buttonScale, layout.buttonScale};
    PlaceMoreAndRate();
}

// The more-games and rating buttons follow the button box's scale and take the
// heights their markers give, in world space (the markers move with the blocks).
void HomeController::PlaceMoreAndRate() {
    m_More->scale = ButtonBox->scale;
    RateBtn->scale = ButtonBox->scale;
    const Vec2 more = m_More->WorldPosition();
    m_More->SetWorldPosition({more.x, MoreBtnPos->WorldPosition().y});
    RateBtn->SetWorldPosition({more.x, RateBtnPos->WorldPosition().y});
}

}  // namespace tp
