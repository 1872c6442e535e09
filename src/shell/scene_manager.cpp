// The application controller's creation, start-up and screen flow: the
// first-run defaults, the back key, the per-frame step, the size-change rule,
// the orientation setting and the screen templates.
#include "shell/scene_manager.h"

#include "platform/scene/screen_visibility.h"
#include "platform/ui/canvas.h"
#include "play/confirm_new_deal.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "records/saved_deal.h"
#include "shell/home_controller.h"
#include "shell/loading_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/statistics_controller.h"

namespace tp {
namespace {

bool Visible(const Element* screen) {
    return screen && IsScreenVisible(*screen);
}

// Tweens hold references to the elements they animate: a subtree that is about
// to be destroyed has its tweens killed first.
void KillTweensOf(Tweener& tweens, Element& root) {
    tweens.Kill(&root);
    for (const auto& child : root.Children()) KillTweensOf(tweens, *child);
}

// An advertising notification bound to the controller that subscribed it, so
// that a controller going away can tell its own from a newer one's.
struct AdNotice {
    SceneManager* manager;
    void (SceneManager::*handler)();
    void operator()() const { (manager->*handler)(); }
};

void ForgetIfOwn(std::function<void()>& notice, const SceneManager* manager) {
    const AdNotice* own = notice.target<AdNotice>();
    if (own && own->manager == manager) notice = nullptr;
}

}  // namespace

SceneManager::SceneManager(Platform& platform, Element& root, const ShellConfig& config,
                           PlayerProgress& progress, AdPacing& ads, ShellScreens& screens,
                           std::function<bool()> takeBackKey)
    : m_platform(platform),
      m_root(root),
      m_config(config),
      m_progress(progress),
      m_ads(ads),
      m_screens(screens),
      m_takeBackKey(std::move(takeBackKey)) {}

SceneManager::~SceneManager() {
    m_platform.loop.RemoveSteps(this);
    m_platform.sizeChanges.Unsubscribe(this);
    m_platform.loop.tweens.Kill(this);
    m_platform.loop.timers.Cancel(this);
    // A newer controller on the same platform keeps its notifications.
    if (m_platform.ads) {
        ForgetIfOwn(m_platform.ads->onInterstitialClosed, this);
        ForgetIfOwn(m_platform.ads->onInterstitialLoaded, this);
    }
}

Result<std::unique_ptr<SceneManager>> SceneManager::Create(Platform& platform, Element& root,
                                                           const ShellConfig& config,
                                                           PlayerProgress& progress, AdPacing& ads,
                                                           ShellScreens& screens,
                                                           std::function<bool()> takeBackKey) {
    std::unique_ptr<SceneManager> manager(
        new SceneManager(platform, root, config, progress, ads, screens, std::move(takeBackKey)));
    SceneManager& m = *manager;

    m.WriteFirstRunDefaults();
    progress.Records().SaveTopScore(kEmptyBestTime);
    progress.LoadRecords();

    if (AdService* ads = platform.ads) {
        ads->onInterstitialClosed = AdNotice{&m, &SceneManager::OnHideInterstitialBanner};
        ads->onInterstitialLoaded = AdNotice{&m, &SceneManager::OnLoadInterstitialBannerSuccess};
    }
    m.checkOrientOnLoad();

    // Subscribed before any screen controller, so that the shape flags and the
    // reference resolution are set when the screens lay themselves out.
    SceneManager* self = &m;
    platform.loop.AddStep(self, [self](float dt) { self->Update(dt); });
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return manager;
}

// Each key is written only when missing, so a player's choices survive; the
// records are created between the hand and the hand-mode keys, and the test is
// repeated at the end.
void SceneManager::WriteFirstRunDefaults() {
    Preferences& prefs = m_platform.prefs;
    const auto writeMissing = [&prefs](std::string_view key, int value) {
        if (!prefs.HasKey(key)) prefs.SetInt(key, value);
    };
    writeMissing(kCardBackKey, 0);
    writeMissing(kCardFaceKey, 0);
    writeMissing(kBackGroundKey, 0);
    if (!prefs.HasKey(kRateDataKey)) {
        prefs.SetInt(kRateDataKey, 0);
        prefs.SetInt(kLevelRatingKey, 0);
    }
    writeMissing(kIsLeftKey, 1);
    m_progress.CreateRecordsWhenMissing();
    writeMissing(kHandModeKey, 1);
    writeMissing(kOrientModeKey, 1);
    m_progress.CreateRecordsWhenMissing();
}

void SceneManager::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("SceneManager.OnButtonBackNativeClick",
                      [this](Element&, const auto&) { OnButtonBackNativeClick(); });
}

bool SceneManager::ReadSummaryKeys() {
    Preferences& prefs = m_platform.prefs;
    if (prefs.HasKey(kDataGameClassisKey) && prefs.HasKey(kDataGameArcadeKey) &&
        prefs.HasKey(kDataGameDailyKey)) {
        LoadDataGame();
        return true;
    }
    for (std::string_view key : {kDataGameArcadeKey, kDataGameClassisKey, kDataGameDailyKey})
        if (!prefs.HasKey(key)) prefs.SetString(key, "");
    return false;
}

void SceneManager::StartUp() {
    ShellScreens& s = Screens();
    if (ReadSummaryKeys()) s.play().LoadLevelText();

    s.home().HideHome();
    s.setting().HideMainSetting();
    s.cardPack().HideCardPack();
    s.backGround().HideBackGround();
    s.cardFace().HideCardFace();
    s.play().HidePlayGame();
    s.rate().HidePopUpRate();
    s.map().HideMap();
    s.daily().HideDaily();

    s.loading().ShowLoading(false);
}

void SceneManager::LoadDataGame() {
    Preferences& prefs = m_platform.prefs;
    m_progress.ResumeStoredLevel(prefs.GetString(kDataGameArcadeKey));
    const std::string daily = prefs.GetString(kDataGameDailyKey);
    if (!daily.empty()) {
        const Result<int> day = SummaryNumber(daily, 6);
        if (day) Screens().daily().SetCurrentDaily(day.Value());
    }
    (void)prefs.GetString(kDataGameClassisKey);  // read, and nothing in it is used
}

// The back key, decided on which screens are visible, first match wins.
void SceneManager::OnButtonBackNativeClick() {
    ShellScreens& s = Screens();
    const auto showHomeAgain = [&s] { s.home().ShowHome(s.home().isPlayGame); };

    // The new-deal question lies over every screen: back closes it alone.
    if (ConfirmNewDeal* question = s.play().NewDealQuestion(); question && question->IsShown()) {
        question->Dismiss();
        return;
    }
    // The statistics lie over the screen that opened them.
    if (s.statistics().IsStatisticsShown()) {
        s.statistics().OnBackKey();
        return;
    }

    if (Visible(s.home().alpha)) {
        // The daily screen lies over the home screen: close it first, and
        // what lies over it before it.
        if (s.daily().CloseTopPopup()) return;
        if (s.daily().IsDailyShown()) {
            s.daily().HideDaily();
            showHomeAgain();
        } else {
            m_platform.app.Quit();
        }
        return;
    }
    if (s.map().IsMapShown()) {
        s.map().HideMap();
        showHomeAgain();
        return;
    }
    const bool pickerShown = s.cardPack().IsCardPackShown() || s.backGround().IsBackGroundShown() ||
                             s.cardFace().IsCardFaceShown();
    if (pickerShown) {
        s.cardPack().HideCardPack();
        s.backGround().HideBackGround();
        s.cardFace().HideCardFace();
        s.setting().ShowMainSetting(s.setting().OpenedFromPlay());
        return;
    }
    if (s.setting().IsSettingShown()) {
        s.setting().HideMainSetting();
        if (s.setting().OpenedFromPlay()) {
            // Through the start of a game: the slot's saved deal is resumed.
            s.play().ShowPlayGame(false, true);
            return;
        }
        showHomeAgain();
        return;
    }
    // The rating prompt over a won deal's result: "Not now".
    if (Visible(s.rate().alpha)) {
        s.rate().OnButtonNotNowClick();
        return;
    }
    const GameMode mode = m_progress.Mode();
    s.play().HidePlayGame();
    s.home().ShowHome(true);
    if (mode == Daily) s.daily().ShowDaily(false);
}

void SceneManager::Update(float dt) {
    if (m_platform.input.KeyDown(Key::Back) && !(m_takeBackKey && m_takeBackKey()))
        OnButtonBackNativeClick();

    m_ads.Update(dt);
}

void SceneManager::OnScreenSizeChanged(ScreenSize size) {
    // A screen of no size (a minimised window) has no shape to classify.
    if (size.width <= 0 || size.height <= 0) return;
    const double a = static_cast<double>(size.width) / size.height;
    const double b = static_cast<double>(size.height) / size.width;
    if (a <= 0.5 || b <= 0.5)
        m_shape.isS82 = true;
    else if (a <= 0.5625 || b <= 0.5625)
        m_shape.isS81 = true;
    else if (a == 0.75 || b == 0.75)
        m_shape.isS83 = true;

    if (size.width < size.height) {
        m_platform.scaler.referenceResolution = kPortraitReference;
        m_ads.ShowBanner(true);
    } else {
        m_platform.scaler.referenceResolution = kLandscapeReference;
        m_ads.ShowBanner(false);
    }
}

int SceneManager::GetGameMode() {
    return m_platform.prefs.GetInt(kGameModeKey);
}

void SceneManager::SetGameMode(int mode) {
    if (GetGameMode() != mode) m_platform.prefs.SetInt(kGameModeKey, mode);
}

int SceneManager::getOrient() {
    return m_platform.prefs.GetInt(kOrientModeKey);
}

void SceneManager::ChangeOrient() {
    m_platform.prefs.SetInt(kOrientModeKey, getOrient() == 0 ? 1 : 0);
}

void SceneManager::checkOrientOnLoad() {
    if (getOrient() != 0) {
        m_platform.screen.SetOrientationLock(OrientationLock::Portrait);
        m_orientMode = Portrait;
    } else {
        m_platform.screen.SetOrientationLock(OrientationLock::Auto);
        m_orientMode = Auto;
    }
}

// The canvas is always drawn as an overlay by both back ends; the choice is kept
// so that a back end with a camera could honour it.
void SceneManager::ChangeRender(bool isNormal) {
    m_overlayRender = isNormal;
}

void SceneManager::SetTemplateSource(std::function<const Element*(std::string_view)> find) {
    m_findTemplate = std::move(find);
}

Element* SceneManager::InitGameScene(ObjectManager nameObj, TypeInit typeInit) {
    static constexpr std::string_view kNames[] = {"MainMenu", "Message", "PlayGame", "Option"};
    const int index = static_cast<int>(nameObj);
    if (index < 0 || index > 3) return nullptr;
    return Instantiate(kNames[index], m_preScene, kPortraitReference, typeInit);
}

Element* SceneManager::InitDialog(ObjectDialog nameObj, TypeInit typeInit) {
    if (nameObj != WinLose) return nullptr;
    const ScreenSize size = m_platform.screen.Size();
    const float width = m_config.widthSize;
    const float height =
        size.width > 0 ? width * static_cast<float>(size.height) / static_cast<float>(size.width)
                       : width;
    return Instantiate("WinLose", m_preDialog, {width, height}, typeInit);
}

Element* SceneManager::Instantiate(std::string_view templateName, Element*& slot, Vec2 size,
                                   TypeInit typeInit) {
    const Element* source = m_findTemplate ? m_findTemplate(templateName) : nullptr;
    if (!source) return nullptr;
    if (slot) {
        KillTweensOf(m_platform.loop.tweens, *slot);
        slot->Detach();  // the old object is destroyed here
        slot = nullptr;
    }
    Element& made = m_root.Instantiate(*source);
    made.scale = {1, 1};
    made.SetSize(size);
    if (typeInit == Immediately) made.SetLocalPosition({0, 0});
    slot = &made;
    return slot;
}

}  // namespace tp
