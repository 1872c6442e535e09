// How to play: shown by itself once, when the player of a game never played
// first asks for a deal, over the screen asked from, and the deal goes ahead
// when it closes; closed at any step, never again by itself once closed; the
// home screen's and the settings' buttons bring it back, at its first step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "daily/daily_controller.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/handlers.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/statistics.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/scene_manager.h"
#include "test_platform.h"

namespace tp {
namespace {

class HowToPlayTest : public ::testing::Test {
protected:
    // A start of the game on the test's store, past the loading screen.
    void Start() {
        m_game.reset();
        auto made = Game::Create(m_test.platform);
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        m_test.Seconds(1.1);
    }
    HowToPlayController& Guide() { return m_game->howToPlayController(); }
    bool Shown() { return Guide().IsShown(); }
    bool Closed() { return HowToPlayClosed(m_test.prefs); }
    bool Playing() { return IsScreenVisible(*m_game->playGameController().Elements().playGame); }
    bool HomeShown() { return IsScreenVisible(*m_game->homeController().alpha); }
    // The Classic button of the home screen: how to play first, or the deal.
    void AskForClassic() { m_game->homeController().OnButtonClassisClick(); }
    void PressKey(Key key) {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = key;
        m_test.host.GetInput().Push(event);
        m_test.host.Frame();
    }

    TestPlatform m_test;
    std::unique_ptr<Game> m_game;
};

TEST_F(HowToPlayTest, ShownOnceBeforeAFreshGamesFirstDealAndNeverAgainOnceClosed) {
    Start();
    EXPECT_FALSE(Shown()) << "not over the home screen after loading";
    m_test.Seconds(5);
    EXPECT_FALSE(Shown()) << "nor later, before a deal is asked for";
    AskForClassic();
    ASSERT_TRUE(Shown()) << "at once, as the deal is asked for";
    EXPECT_EQ(Guide().Step(), 1);
    EXPECT_TRUE(HomeShown()) << "over the home screen";
    EXPECT_FALSE(Playing()) << "the deal waits";
    EXPECT_FALSE(Closed()) << "not before it is closed";
    m_test.Seconds(3);
    EXPECT_FALSE(Playing()) << "the deal still waits";
    for (int step = 2; step <= Guide().StepCount(); ++step) {
        Guide().OnNextClick();
        EXPECT_EQ(Guide().Step(), step);
    }
    EXPECT_GE(Guide().StepCount(), 4);
    EXPECT_FALSE(Playing());
    Guide().OnNextClick();  // the last step's button closes it
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Playing()) << "the deal goes ahead";
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(m_game->progress().Mode(), SceneManager::Classis);
    m_test.Seconds(2.5);
    EXPECT_FALSE(m_game->playGameController().Deal().stock.empty()) << "dealt";

    Start();
    AskForClassic();
    EXPECT_FALSE(Shown()) << "the next start";
    EXPECT_TRUE(Playing());
}

// Close, or the back key, at every step: closed, not shown again, and the deal
// asked for goes ahead.
TEST_F(HowToPlayTest, SkippableAtEveryStep) {
    for (const bool backKey : {false, true}) {
        for (int step = 1; step <= 5; ++step) {
            m_test.prefs.DeleteKey(kHowToPlayKey);
            Start();
            AskForClassic();
            ASSERT_TRUE(Shown());
            for (int next = 1; next < step; ++next) Guide().OnNextClick();
            ASSERT_EQ(Guide().Step(), step);
            if (backKey)
                m_test.PressBack();
            else
                Guide().OnCloseClick();
            EXPECT_FALSE(Shown()) << "step " << step;
            EXPECT_TRUE(Closed()) << "step " << step;
            EXPECT_TRUE(Playing()) << "step " << step;
            EXPECT_FALSE(m_test.host.QuitRequested()) << "the back key only closes it";
        }
    }
}

TEST_F(HowToPlayTest, NotShownByItselfToAPlayerWhoPlayedBeforeOrClosedIt) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
        bool shown;
    };
    const Case cases[] = {
        {"closed", [](Preferences& p) { p.SetInt(kHowToPlayKey, 1); }, false},
        {"deals played", [](Preferences& p) { p.SetString(StatisticsKey(Arcade), "played=3"); },
         false},
        {"a malformed mark", [](Preferences& p) { p.SetString(kHowToPlayKey, "yes"); }, true},
        {"another number", [](Preferences& p) { p.SetInt(kHowToPlayKey, 7); }, true},
    };
    for (const Case& c : cases) {
        TestPlatform fresh;
        c.store(fresh.prefs);
        auto made = Game::Create(fresh.platform);
        ASSERT_TRUE(made.Ok());
        std::unique_ptr<Game> started = made.Take();
        fresh.Seconds(1.1);
        EXPECT_FALSE(started->howToPlayController().IsShown()) << c.name << ": over home";
        started->homeController().OnButtonClassisClick();
        EXPECT_EQ(started->howToPlayController().IsShown(), c.shown) << c.name;
        EXPECT_NE(IsScreenVisible(*started->playGameController().Elements().playGame), c.shown)
            << c.name;
    }
}

// Every way into a first deal: Classic from home, a level of the Arcade map,
// the daily screen's play. How to play opens over the screen the deal was
// asked from, which stays as it was, and the deal of that mode follows it.
TEST_F(HowToPlayTest, EachModesFirstDealWaitsForIt) {
    struct Way {
        const char* name;
        SceneManager::GameMode mode;
        std::function<void(Game&)> ask;
        std::function<const Element*(Game&)> beneath;
    };
    const Way ways[] = {
        {"Classic", SceneManager::Classis,
         [](Game& g) { g.homeController().OnButtonClassisClick(); },
         [](Game& g) { return g.homeController().alpha; }},
        {"an Arcade level", SceneManager::Arcade,
         [](Game& g) {
             g.homeController().OnButtonArcadeClick();
             MapController& map = g.mapController();
             map.OnThisLevelClick(*map.ShownPage().currentLevelList[0].button);
         },
         [](Game& g) { return g.mapController().map; }},
        {"the daily deal", SceneManager::Daily,
         [](Game& g) {
             g.homeController().ButtonDailyClick();
             g.dailyController().onButtonPlayClick();
         },
         [](Game& g) { return g.dailyController().alpha; }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_test.prefs.DeleteKey(kHowToPlayKey);
        Start();
        way.ask(*m_game);
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(IsScreenVisible(*way.beneath(*m_game))) << "over the screen it was asked from";
        EXPECT_FALSE(Playing());
        Guide().OnCloseClick();
        EXPECT_TRUE(Playing()) << "the deal goes ahead";
        EXPECT_FALSE(IsScreenVisible(*way.beneath(*m_game)));
        EXPECT_EQ(m_game->progress().Mode(), way.mode);
    }
}

// The map under how to play keeps its page: the arrow keys, which turn its
// pages, reach only how to play.
TEST_F(HowToPlayTest, TheMapBeneathKeepsItsPage) {
    Start();
    m_game->homeController().OnButtonArcadeClick();
    m_test.Seconds(1);
    MapController& map = m_game->mapController();
    const int page = map.currentLevel;
    map.OnThisLevelClick(*map.ShownPage().currentLevelList[0].button);
    ASSERT_TRUE(Shown());
    for (const Key key : {Key::Left, Key::Right, Key::Left}) PressKey(key);
    m_test.Seconds(1);
    EXPECT_EQ(map.currentLevel, page);
    Guide().OnCloseClick();
    EXPECT_TRUE(Playing());
}

TEST_F(HowToPlayTest, TheHomeAndSettingsButtonsOpenItAtItsFirstStep) {
    MarkHowToPlayClosed(m_test.prefs);
    Start();
    ASSERT_FALSE(Shown());
    m_game->homeController().OnHowToPlayClick();
    EXPECT_EQ(Guide().Step(), 1);
    Guide().OnNextClick();
    Guide().OnCloseClick();
    EXPECT_FALSE(Playing()) << "no deal was asked for";

    m_game->homeController().ButtonSettingClick();
    m_test.Seconds(0.5);
    ASSERT_TRUE(IsScreenVisible(*m_game->mainSettingController().mainSetting));
    Element* button = m_game->mainSettingController().mainSetting->Find("HowToPlay");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunClick(*button, m_test.platform.handlers, nullptr));
    EXPECT_EQ(Guide().Step(), 1) << "from settings";
    m_test.PressBack();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(IsScreenVisible(*m_game->mainSettingController().mainSetting))
        << "the back key closes how to play, not the settings under it";
}

}  // namespace
}  // namespace tp
