// The home screen: the mode buttons, the links and the layout for portrait and
// landscape with its variants for the screen's shape.
#include "shell/home_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "platform/scene/sprite_catalogue.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "records/saved_deal.h"
#include "shell/audio_controller.h"
#include "shell/scene_manager.h"
#include "shell/statistics_controller.h"

namespace tp {
namespace {

// Turns the home screen's clicks into deals, other screens and platform calls, and lays the screen
// out for its orientation. Create finds the elements and subscribes to size changes, and
// RegisterHandlers binds the click methods by name. Layout starts from changeOrient when the
// screen is shown, or from OnScreenSizeChanged while it is up; both end in LayoutPortrait or
// LayoutLandscape, which set the title and then apply a HomeLayout worked out from the shape
// alone. ShowHome and HideHome keep isShowing, the flag that makes size changes count.
ScreenShape CurrentShape(const SceneManager& m) {
    return m.Shape();
}

}  // namespace

// In portrait only the 3 : 4 shape changes anything (the tall ones keep the
// plain layout).
HomeLayout HomePortraitLayout(ScreenShape shape) {
    // The places are in the order of "AllObject0" to "AllObject3": one column at x 0, from 450
    // down to -380.
    HomeLayout layout{{Vec2{0, 450}, Vec2{0, 154}, Vec2{0, -116}, Vec2{0, -380}}, 1};
    if (shape.isS83) layout.buttonScale = 0.7f;
    return layout;
}

// In landscape the 9 : 16 and 3 : 4 shapes lift the blocks, and the taller
// ones shrink the buttons.
HomeLayout HomeLandscapeLayout(ScreenShape shape) {
    // Blocks 1 and 2 sit side by side at x -250 and 250, between block 0 above and block 3 below.
    HomeLayout layout{{Vec2{0, 190}, Vec2{-250, -5}, Vec2{250, -5}, Vec2{0, -250}}, 1};
    // Both shapes share the lifted places, but only isS81 shrinks the buttons, to 0.8; isS83 alone
    // keeps scale 1 here, unlike its 0.7 in portrait. Block 3 stays at -250 in each case.
    if (shape.isS81 || shape.isS83) {
        if (shape.isS81) layout.buttonScale = 0.8f;
        layout.blocks[0] = {0, 260};
        layout.blocks[1] = {-250, 15};
        layout.blocks[2] = {250, 15};
    } else if (shape.isS82) {
        layout.buttonScale = 0.7f;
    }
    return layout;
}

HomeController::HomeController(Platform& platform, Element& screen, const ShellConfig& shellConfig,
                               SceneManager& manager, PlayerProgress& progress,
                               AudioController& audio)
    : alpha(&screen),
      m_platform(platform),
      m_shellConfig(shellConfig),
      m_manager(manager),
      m_progress(progress),
      m_audio(audio) {}

HomeController::~HomeController() {
    // The subscription holds a raw pointer to this object, so it must end before the object does.
    // This also runs when Create fails before subscribing.
    m_platform.sizeChanges.Unsubscribe(this);
}

Result<std::unique_ptr<HomeController>> HomeController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, const ShellConfig& shellConfig,
    SceneManager& manager, PlayerProgress& progress, AudioController& audio) {
    std::unique_ptr<HomeController> home(
        new HomeController(platform, screen, shellConfig, manager, progress, audio));
    // The results are not checked one by one: Ok() is asked once after the last Get, and no
    // element may be used before that.
    Lookup find(screen);
    home->arcade = find.Get("Arcade", Needs::Button);
    home->classis = find.Get("Classis", Needs::Button);
    home->moreElement = find.Get("More", Needs::Button);
    home->buttonBox = find.Get("ButtonBox");
    home->title = find.Get("Title", Needs::Image);
    for (size_t i = 0; i < home->allObject.size(); ++i)
        home->allObject[i] = find.Get("AllObject" + std::to_string(i));
    home->moreBtnPos = find.Get("MoreBtnPos");
    home->rateBtnPos = find.Get("RateBtnPos");
    home->rateBtn = find.Get("RateBtn", Needs::Button);
    home->daily = find.Get("Daily");
    if (!find.Ok()) return find.Failure();

    home->title1 = config.GetString("HomeController", "Title1", home->title1);
    home->title2 = config.GetString("HomeController", "Title2", home->title2);
    // The raw pointer stays good after the unique_ptr is handed to the caller, since only the
    // ownership moves. Subscribing comes after the lookups, so a size change cannot reach a
    // controller with elements missing.
    HomeController* self = home.get();
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return home;
}

void HomeController::RegisterHandlers(HandlerRegistry& handlers) {
    // The handlers capture this, so the controller must be alive whenever one of them runs. The
    // element and the event are ignored, which lets one wrapper serve every click method.
    const auto add = [&](const char* name, void (HomeController::*op)()) {
        handlers.Register(std::string("HomeController.") + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnButtonArcadeClick", &HomeController::OnButtonArcadeClick);
    add("OnButtonClassisClick", &HomeController::OnButtonClassisClick);
    add("ButtonDailyClick", &HomeController::ButtonDailyClick);
    add("ButtonSettingClick", &HomeController::ButtonSettingClick);
    add("OnButtonStatisticsClick", &HomeController::OnButtonStatisticsClick);
    add("OnHowToPlayClick", &HomeController::OnHowToPlayClick);
    add("OnButtonMoreClick", &HomeController::OnButtonMoreClick);
    add("OnRateGameClick", &HomeController::OnRateGameClick);
    add("OnDailyClick", &HomeController::OnDailyClick);
    add("ButtonHomeClick", &HomeController::ButtonHomeClick);
    add("ButtonBackClick", &HomeController::ButtonBackClick);
}

void HomeController::StartUp() {
    moreGameUrl = m_shellConfig.moreGameUrl;
}

void HomeController::ShowHome(bool isplay) {
    isPlayGame = isplay;
    // Coming home forgets a pending full-screen advertisement.
    m_manager.Screens().play().SetShowAds(false);
    ShowScreen(*alpha);
    isShowing = true;
    // Size changes were ignored while the screen was hidden, so its layout may still be for the
    // other orientation.
    changeOrient();
    // Closes the overlay that OnDailyClick may have left open on an earlier visit.
    SetGroupVisible(*daily, false);
    // The most likely last: the pictures made last are the last to give way.
    PrepareNextScreens(m_platform.loop, *alpha,
                       {"Statistics", "Daily", "Setting", "Map", "PlayGame"});
    m_manager.Screens().play().PrepareCardFaces();
}

void HomeController::HideHome() {
    HideScreen(*alpha);
    isShowing = false;
}

void HomeController::OnButtonArcadeClick() {
    m_audio.PlayButton(true);
    m_progress.EnterMode(tp::Arcade);
    HideHome();
    // A stored 1 goes straight to the play screen; any other value opens the map instead.
    if (m_platform.prefs.GetInt(SlotKey(kSaveKey, 0)) == 1) {
        PlayGameController& play = m_manager.Screens().play();
        play.ShowPlayGame(false, true);
        play.LoadLevelText();
    } else {
        m_manager.Screens().map().ShowMap();
    }
}

void HomeController::OnButtonClassisClick() {
    m_audio.PlayButton(true);
    // Everything that changes state is inside the closure, so while beforeFirstDeal holds it back
    // the home screen stays up and the mode and level are untouched. It captures this and may run
    // later, so the controller must still exist then.
    const auto deal = [this] {
        m_progress.LeaveLevel();
        m_progress.EnterMode(tp::Classis);
        HideHome();
        PlayGameController& play = m_manager.Screens().play();
        play.ShowPlayGame(false, true);
        play.LoadLevelText();
    };
    // Without the hook the deal runs directly, because calling an empty std::function throws.
    if (beforeFirstDeal)
        beforeFirstDeal(deal);
    else
        deal();
}

// The daily screen covers the home screen, which stays where it is.
void HomeController::ButtonDailyClick() {
    m_audio.PlayButton(true);
    m_progress.EnterMode(tp::Daily);
    // HideHome is not called, so isShowing stays true and the home screen still follows size
    // changes underneath.
    m_manager.Screens().daily().ShowDaily(false);
}

void HomeController::OnHowToPlayClick() {
    if (showHowToPlay) showHowToPlay();
}

void HomeController::OnButtonStatisticsClick() {
    m_audio.PlayButton(true);
    m_manager.Screens().statistics().ShowStatistics();
}

void HomeController::ButtonSettingClick() {
    m_audio.PlayButton(true);
    HideHome();
    m_manager.Screens().setting().ShowMainSetting(false);
}

void HomeController::OnButtonMoreClick() {
    m_audio.PlayButton(true);
    m_platform.app.OpenUrl(m_shellConfig.moreGameUrl);
}

void HomeController::OnRateGameClick() {
    m_platform.app.OpenUrl(m_shellConfig.rateUrl);
}

void HomeController::OnDailyClick() {
    // Opens the overlay inside the home screen, not the separate screen that ButtonDailyClick
    // shows; the mode is not changed.
    SetGroupVisible(*daily, true);
}

void HomeController::ButtonHomeClick() {
    m_audio.PlayButton(true);
    m_platform.app.ReloadFirstScene();
}

void HomeController::ButtonBackClick() {
    m_audio.PlayButton(true);
    m_platform.app.Quit();
}

void HomeController::changeOrient() {
    const int mode = m_manager.OrientMode();
    // Only Auto looks at the screen's size; the other modes fix the orientation whatever the size.
    // A square screen, say 1000 by 1000, counts as landscape because the width is not smaller.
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
    // With a fixed orientation a size change moves nothing.
    if (!isShowing || m_manager.OrientMode() != SceneManager::Auto) return;
    if (size.width < size.height)
        LayoutPortrait();
    else
        LayoutLandscape();
}

void HomeController::LayoutPortrait() {
    ApplyTitle(title1);
    ApplyLayout(HomePortraitLayout(CurrentShape(m_manager)));
}

void HomeController::LayoutLandscape() {
    ApplyTitle(title2);
    ApplyLayout(HomeLandscapeLayout(CurrentShape(m_manager)));
}

// The title takes its picture at the picture's natural size.
void HomeController::ApplyTitle(const std::string& sprite) {
    // The picture's name is set even when the catalogue is absent or does not know it; the title
    // then keeps the size it had.
    title->image->sprite = sprite;
    if (m_platform.sprites)
        if (const SpriteInfo* info = m_platform.sprites->Find(sprite))
            title->SetSize(info->NaturalSize());
}

void HomeController::ApplyLayout(const HomeLayout& layout) {
    // The order matters: PlaceMoreAndRate reads the markers, which move with the blocks, and
    // copies the button box's scale, so both must be set before it runs.
    for (size_t i = 0; i < allObject.size(); ++i) allObject[i]->SetLocalPosition(layout.blocks[i]);
    buttonBox->scale = {layout.buttonScale, layout.buttonScale};
    PlaceMoreAndRate();
}

// The more-games and rating buttons follow the button box's scale and take the
// heights their markers give, in world space (the markers move with the blocks).
void HomeController::PlaceMoreAndRate() {
    moreElement->scale = buttonBox->scale;
    rateBtn->scale = buttonBox->scale;
    // Only the heights come from the markers. Both buttons take the x of the more-games button, so
    // they line up: with it at x 300 and markers at heights 120 and 40, they land at (300, 120)
    // and (300, 40).
    const Vec2 more = moreElement->WorldPosition();
    moreElement->SetWorldPosition({more.x, moreBtnPos->WorldPosition().y});
    rateBtn->SetWorldPosition({more.x, rateBtnPos->WorldPosition().y});
}

}  // namespace tp
