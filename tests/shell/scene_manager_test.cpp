// The application controller on its own: the first-run defaults, the summary
// keys at start-up, the screen-shape flags and reference resolution, the
// orientation setting, the advertising pacing and the screen templates.
#include "shell/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "records/player_progress.h"
#include "test_platform.h"

namespace tp {
namespace {

using Keys = std::vector<std::string>;

// The controller alone: what is tested here asks no other screen.
struct NoScreens final : ShellScreens {
    // Being noreturn, this lets each override below return a reference type without a return
    // statement. A test in which the controller asks for another screen ends the whole test
    // process here.
    [[noreturn]] static void Asked() { std::abort(); }
    HomeController& home() override { Asked(); }
    PlayGameController& play() override { Asked(); }
    LoadingController& loading() override { Asked(); }
    PopupController& popup() override { Asked(); }
    PopUpRateController& rate() override { Asked(); }
    StatisticsController& statistics() override { Asked(); }
    MapScreen& map() override { Asked(); }
    SettingsScreen& setting() override { Asked(); }
    CardBackPicker& cardPack() override { Asked(); }
    BackgroundPicker& backGround() override { Asked(); }
    CardFacePicker& cardFace() override { Asked(); }
    DailyScreen& daily() override { Asked(); }
    RewardScreen& reward() override { Asked(); }
    ArcadeWinScreen& arcadeWin() override { Asked(); }
    WinCelebrationScreen& celebration() override { Asked(); }
};

// Each test builds its controller through Make and drives it directly, then reads the results from
// the recorded preference writes, the test ads and the shared progress and pacing objects.
class SceneManagerTest : public ::testing::Test {
protected:
    // A new controller, with the player's progress it loads and the
    // advertisements' pacing it steps.
    std::unique_ptr<SceneManager> Make() {
        // emplace destroys the progress and pacing of an earlier call. A controller from that call
        // must therefore be gone before Make runs again, which is why the case loops below keep
        // theirs local to one pass.
        m_progress.emplace(m_test.platform.prefs, 20, 5);
        m_pacing.emplace(m_test.platform.ads, m_test.platform.screen);
        auto made = SceneManager::Create(m_test.platform, m_test.platform.canvas, m_config,
                                         *m_progress, *m_pacing, m_screens, nullptr);
        EXPECT_TRUE(made.Ok());
        return made.Take();
    }
    RecordingAds& Ads() { return *m_test.host.GetAds(); }
    // Looks in the log of writes instead of asking whether the key exists, since a key the test
    // itself stored exists as well. Clear the log after preparing the preferences, or those stores
    // may count too.
    bool Wrote(const std::string& key) const {
        return std::count(m_test.prefs.writes.begin(), m_test.prefs.writes.end(), key) > 0;
    }

    // Declared first so that it is built before, and destroyed after, the progress and pacing
    // objects, which are constructed from its platform.
    TestPlatform m_test;
    ShellConfig m_config;
    std::optional<PlayerProgress> m_progress;
    std::optional<AdPacing> m_pacing;
    NoScreens m_screens;
};

TEST_F(SceneManagerTest, FirstRunWritesTheDefaultsInOrder) {
    auto manager = Make();
    const Keys expected = {"CARD_BACK", "CARD_FACE", "BACK_GROUND", "RATE_DATA",  "LEVEL_RATING",
                           "ISLEFT",    "USER_DATA", "HAND_MODE",   "ORIENT_MODE"};
    // Has to stop the test on failure: the comparison below takes nine entries from the log and
    // would run past the end of a shorter one.
    ASSERT_GE(m_test.prefs.writes.size(), expected.size());
    // Only the order of the first nine writes is fixed. The score keys are not among them and are
    // checked by their presence or value alone.
    EXPECT_EQ(Keys(m_test.prefs.writes.begin(), m_test.prefs.writes.begin() + 9), expected);
    EXPECT_EQ(m_test.prefs.GetInt("ISLEFT"), 1);
    EXPECT_EQ(m_test.prefs.GetInt("HAND_MODE"), 1);
    EXPECT_EQ(m_test.prefs.GetInt("TOP_SCORE1"), 10000);
    EXPECT_TRUE(m_test.prefs.HasKey("BEST_SCORE"));
    // "ORIENT_MODE" 1 locks the screen to portrait.
    EXPECT_EQ(manager->OrientMode(), SceneManager::Portrait);
    EXPECT_EQ(m_test.platform.screen.GetOrientationLock(), OrientationLock::Portrait);
    // The 100 level records match the 20 and 5 that Make passes to the progress: 20 * 5 = 100.
    // Only the first is checked to be open.
    EXPECT_EQ(m_progress->Levels().size(), 100u);
    EXPECT_FALSE(m_progress->Levels()[0].isLock);
}

// A stored value wins over the default even when it differs from it, as 5 for the card back and 0
// for the orientation do.
TEST_F(SceneManagerTest, DefaultsAreWrittenOnlyWhenMissing) {
    m_test.prefs.SetInt("CARD_BACK", 5);
    m_test.prefs.SetInt("RATE_DATA", 1);  // without "LEVEL_RATING"
    m_test.prefs.SetInt("ORIENT_MODE", 0);
    // Two records, each opened by a plus sign. The third field of the first one is the score of
    // 8500 expected below; the 100 default levels must not replace them.
    m_test.prefs.SetString("USER_DATA", "*+1-3-8500+1-0-0");
    m_test.prefs.writes.clear();
    auto manager = Make();
    for (const char* key : {"CARD_BACK", "RATE_DATA", "LEVEL_RATING", "ORIENT_MODE", "USER_DATA"})
        EXPECT_FALSE(Wrote(key)) << key;
    // RATE_DATA alone decides whether this pair gets its defaults. With it present, a missing
    // LEVEL_RATING stays missing.
    EXPECT_FALSE(m_test.prefs.HasKey("LEVEL_RATING"));
    EXPECT_EQ(m_test.prefs.GetInt("CARD_BACK"), 5);
    EXPECT_EQ(manager->OrientMode(), SceneManager::Auto);
    EXPECT_EQ(m_test.platform.screen.GetOrientationLock(), OrientationLock::Auto);
    ASSERT_EQ(m_progress->Levels().size(), 2u);
    EXPECT_EQ(m_progress->Levels()[0].score, 8500);
}

// The ratio is the shorter side over the longer, so turning the screen changes nothing: 1536 /
// 2048 and its turned twin both give 0.75. The last case, 720 / 1000 = 0.72, lies near that and
// still sets no flag.
TEST_F(SceneManagerTest, ScreenShapeFlags) {
    struct Case {
        ScreenSize size;
        bool s81, s82, s83;
    };
    const Case cases[] = {
        {{1440, 2960}, false, true, false},  // a = 0.486
        {{1080, 1920}, true, false, false},  // a = 0.5625
        {{1536, 2048}, false, false, true},  // a = 0.75
        {{2048, 1536}, false, false, true},  // the same turned
        {{720, 1000}, false, false, false},
    };
    for (const Case& c : cases) {
        // A new controller for each case, because flags set by one size would stay set for the
        // next.
        auto manager = Make();
        manager->OnScreenSizeChanged(c.size);
        EXPECT_EQ(manager->Shape().isS81, c.s81) << c.size.width << "x" << c.size.height;
        EXPECT_EQ(manager->Shape().isS82, c.s82) << c.size.width << "x" << c.size.height;
        EXPECT_EQ(manager->Shape().isS83, c.s83) << c.size.width << "x" << c.size.height;
    }
}

// Flags add up over the life of a controller. The first size sets isS83, the second adds isS81,
// and the square one, with a ratio of 1, removes neither.
TEST_F(SceneManagerTest, ShapeFlagsAreNeverCleared) {
    auto manager = Make();
    manager->OnScreenSizeChanged({1536, 2048});
    manager->OnScreenSizeChanged({1080, 1920});
    manager->OnScreenSizeChanged({1000, 1000});
    EXPECT_TRUE(manager->Shape().isS83);
    EXPECT_TRUE(manager->Shape().isS81);
}

TEST_F(SceneManagerTest, ReferenceResolutionAndBannerFollowTheShape) {
    auto manager = Make();
    // Stands in for the end of the loading screen; without it the pacing shows no banner, as the
    // next test checks.
    m_pacing->startShowBanner = true;
    // The pacing was built on the platform's screen while the controller is handed the size as an
    // argument, so the test sets both to agree.
    m_test.SetScreen({1080, 1920});
    manager->OnScreenSizeChanged({1080, 1920});
    EXPECT_EQ(m_test.platform.scaler.referenceResolution, (Vec2{800, 1280}));
    EXPECT_TRUE(Ads().IsBannerShown());
    // A square screen counts as landscape.
    m_test.SetScreen({1000, 1000});
    manager->OnScreenSizeChanged({1000, 1000});
    EXPECT_EQ(m_test.platform.scaler.referenceResolution, (Vec2{1280, 800}));
    EXPECT_FALSE(Ads().IsBannerShown());
    // checkHide records that the banner was hidden for landscape. LandscapeBannerCheck below
    // relies on the same flag.
    EXPECT_TRUE(m_pacing->checkHide);
}

TEST_F(SceneManagerTest, NoBannerBeforeTheLoadingScreenEnds) {
    auto manager = Make();
    // startShowBanner is left at its initial value here, so the request to show is dropped. It
    // also leaves checkHide unset, since no banner was hidden.
    m_pacing->ShowBanner(true);
    EXPECT_FALSE(Ads().IsBannerShown());
    EXPECT_FALSE(m_pacing->checkHide);
}

// A rotation that no size change reported leaves the banner over a landscape
// screen for at most two seconds.
TEST_F(SceneManagerTest, LandscapeBannerCheck) {
    auto manager = Make();
    // The first-run default has just locked the screen to portrait, and this test needs a
    // landscape one.
    m_test.host.GetScreen().SetOrientationLock(OrientationLock::Auto);  // it turns
    m_pacing->startShowBanner = true;
    m_pacing->ShowBanner(true);
    ASSERT_TRUE(Ads().IsBannerShown());
    m_test.SetScreen({1920, 1080});
    // The two steps add up: 1.5 seconds is still under the limit of two, and 0.6 more makes 2.1,
    // which passes it. No size change is reported in between, so only Update can notice the turn.
    manager->Update(1.5f);
    EXPECT_TRUE(Ads().IsBannerShown());
    manager->Update(0.6f);
    EXPECT_FALSE(Ads().IsBannerShown());
    EXPECT_TRUE(m_pacing->checkHide);
    // Quiet until the banner is placed again.
    Ads().ShowBanner();
    // The banner was put up on the ads object directly, past the pacing, so checkHide is still
    // set. Five seconds would be more than enough for a running check to hide it.
    manager->Update(5);
    EXPECT_TRUE(Ads().IsBannerShown());
    // Placing it restarts the check: in landscape it is hidden at once.
    m_pacing->ShowBanner(true);
    EXPECT_FALSE(Ads().IsBannerShown());
}

// A game made while another is still there (a restart) takes the advertising
// notifications over: the older one going leaves them with the newer, and the
// last one going leaves none pointing into it.
TEST_F(SceneManagerTest, TheNewestControllerKeepsTheAdNotifications) {
    auto older = Make();
    PlayerProgress newerProgress(m_test.platform.prefs, 20, 5);
    AdPacing newerPacing(m_test.platform.ads, m_test.platform.screen);
    // Built by hand because Make would replace the progress and pacing the older controller was
    // given while it is still alive.
    auto newer = SceneManager::Create(m_test.platform, m_test.platform.canvas, m_config,
                                      newerProgress, newerPacing, m_screens, nullptr);
    ASSERT_TRUE(newer.Ok());
    older.reset();
    newerPacing.LoadInterstitial();
    Ads().Advance(RecordingAds::kLoadSeconds + 0.1);
    // Turns true only if the load notification still reaches the newer pacing after the older
    // controller has gone.
    EXPECT_TRUE(newerPacing.isLoadBanner);
    // Assigning an error replaces the controller held in the result and so destroys it. Both
    // callbacks must then be empty, or a later ad event would call into a dead object.
    newer = Error{"gone"};
    EXPECT_FALSE(Ads().onInterstitialLoaded);
    EXPECT_FALSE(Ads().onInterstitialClosed);
}

// Two conditions must both hold: an advertisement has loaded, and 90 seconds have been counted by
// Update. The test asks with neither, then with the load alone, then with both.
TEST_F(SceneManagerTest, FullScreenAdNeedsTheIntervalAndALoad) {
    auto manager = Make();
    m_pacing->startShowBanner = true;
    m_pacing->ShowBanner(true);
    manager->ShowInterstitialBanner();
    EXPECT_EQ(Ads().InterstitialsShown(), 0);

    m_pacing->LoadInterstitial();
    Ads().Advance(RecordingAds::kLoadSeconds + 0.1);
    EXPECT_TRUE(m_pacing->isLoadBanner);
    manager->Update(89.9f);
    manager->ShowInterstitialBanner();
    EXPECT_EQ(Ads().InterstitialsShown(), 0);  // the interval has not passed

    // 89.9 + 0.1 reaches the 90 seconds. The counter goes back to zero at that moment and
    // isShowInterstitial carries the permission from then on.
    manager->Update(0.1f);
    EXPECT_TRUE(m_pacing->isShowInterstitial);
    EXPECT_EQ(m_pacing->preTimeShowAds, 0.0f);
    manager->Update(50);  // no counting while an ad may be shown
    EXPECT_EQ(m_pacing->preTimeShowAds, 0.0f);
    manager->ShowInterstitialBanner();
    EXPECT_EQ(Ads().InterstitialsShown(), 1);
    EXPECT_FALSE(Ads().IsBannerShown());

    // Closing restores the banner, restarts the interval and loads the next one.
    Ads().Advance(RecordingAds::kViewSeconds + 0.1);
    EXPECT_TRUE(Ads().IsBannerShown());
    EXPECT_FALSE(m_pacing->isShowInterstitial);
    EXPECT_FALSE(m_pacing->isLoadBanner);
    // The test calls LoadInterstitial only once, further up, so a second load can only have been
    // started by the closing.
    Ads().Advance(RecordingAds::kLoadSeconds + 0.1);
    EXPECT_TRUE(m_pacing->isLoadBanner);
}

TEST_F(SceneManagerTest, MissingSummaryKeysAreCreatedInOrder) {
    auto manager = Make();
    // This key exists beforehand, so the read must create just the other two, arcade before daily.
    m_test.prefs.SetString("DATA_GAME_CLASSIS", "");
    m_test.prefs.writes.clear();
    manager->ReadSummaryKeys();
    EXPECT_EQ(m_test.prefs.writes, (Keys{"DATA_GAME_ARCADE", "DATA_GAME_DAILY"}));
    EXPECT_EQ(m_progress->Level(), -1);
}

TEST_F(SceneManagerTest, TheArcadeSummaryIsRead) {
    struct Case {
        const char* arcade;
        int level, map;
    };
    // The leading number is a level index counted from zero. With 20 levels to a page, 41 lies on
    // page 41 / 20 + 1 = 3, and its record is number 42. Text without a number in front, or a
    // negative one, selects no level: -1 and page 0.
    const Case cases[] = {{"41*7*x", 41, 3}, {"", -1, 0}, {"abc*1", -1, 0}, {"-3", -1, 0}};
    for (const Case& c : cases) {
        auto manager = Make();
        m_test.prefs.SetString("DATA_GAME_ARCADE", c.arcade);
        m_test.prefs.SetString("DATA_GAME_CLASSIS", "");
        m_test.prefs.SetString("DATA_GAME_DAILY", "");
        manager->ReadSummaryKeys();
        EXPECT_EQ(m_progress->Level(), c.level) << c.arcade;
        EXPECT_EQ(m_progress->Page(), c.map) << c.arcade;
        // Without a selected level there is no record to compare.
        if (c.level >= 0) {
            EXPECT_EQ(m_progress->LevelRecord().level, c.level + 1);
        }
    }
}

TEST_F(SceneManagerTest, ChangeOrientStoresTheNegation) {
    auto manager = Make();
    // Logical negation, not a toggle between two exact values: 5 counts as set and becomes 0.
    const std::pair<int, int> cases[] = {{1, 0}, {0, 1}, {5, 0}};
    for (const auto& [stored, next] : cases) {
        m_test.prefs.SetInt("ORIENT_MODE", stored);
        manager->ChangeOrient();
        EXPECT_EQ(manager->getOrient(), next) << stored;
    }
    // The last case left 0 in the preferences, which loads as Auto.
    manager->checkOrientOnLoad();
    EXPECT_EQ(manager->OrientMode(), SceneManager::Auto);
}

TEST_F(SceneManagerTest, GameModeIsWrittenOnlyWhenItChanges) {
    auto manager = Make();
    manager->SetGameMode(2);
    // The first call may write, so the log is cleared after it and shows only what the repeated
    // call does.
    m_test.prefs.writes.clear();
    manager->SetGameMode(2);
    EXPECT_TRUE(m_test.prefs.writes.empty());
    EXPECT_EQ(manager->GetGameMode(), 2);
}

TEST_F(SceneManagerTest, TemplatesKeepOneSlotEach) {
    auto manager = Make();
    Element source("PlayGame");
    source.AddChild("Inside");
    // Knows a single template, so the request for MainMenu at the end finds none and gives null.
    manager->SetTemplateSource(
        [&](std::string_view name) { return name == "PlayGame" ? &source : nullptr; });
    const int before = m_test.platform.canvas.ChildCount();
    Element* first = manager->InitGameScene(SceneManager::PlayGame, SceneManager::Immediately);
    ASSERT_NE(first, nullptr);
    // The instance takes the portrait reference resolution as its size and sits at the origin.
    EXPECT_EQ(first->Size(), (Vec2{800, 1280}));
    EXPECT_EQ(first->LocalPosition(), (Vec2{0, 0}));
    // Filling the slot again destroys the earlier instance, so the pointer in first must not be
    // used after this call.
    Element* second = manager->InitGameScene(SceneManager::PlayGame, SceneManager::Immediately);
    EXPECT_EQ(m_test.platform.canvas.Children().back().get(), second);  // the slot holds it
    EXPECT_EQ(m_test.platform.canvas.ChildCount(), before + 1);         // the first was destroyed
    EXPECT_EQ(manager->InitGameScene(SceneManager::MainMenu, SceneManager::Delays), nullptr);
}

}  // namespace
}  // namespace tp
