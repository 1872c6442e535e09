// How to play: shown by itself once, over the home screen of a game never
// played, closed at any step, never again by itself once closed; the home
// screen's and the settings' buttons bring it back, at its first step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "arcade/main_setting_controller.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/handlers.h"
#include "records/how_to_play_record.h"
#include "records/statistics.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "test_platform.h"

namespace tp {
namespace {

class HowToPlayTest : public ::testing::Test {
protected:
    // A start of the game on the test's store, past the loading screen.
    void Start() {
        game.reset();
        auto made = Game::Create(test.platform);
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        game = made.Take();
        test.Seconds(1.1);
    }
    HowToPlayController& Guide() { return game->howToPlayController(); }
    bool Shown() { return Guide().IsShown(); }
    bool Closed() { return HowToPlayClosed(test.prefs); }

    TestPlatform test;
    std::unique_ptr<Game> game;
};

TEST_F(HowToPlayTest, ShownOnceOnAFreshGameAndNeverAgainOnceClosed) {
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Guide().Step(), 1);
    EXPECT_TRUE(IsScreenVisible(*game->homeController().Alpha)) << "over the home screen";
    EXPECT_FALSE(Closed()) << "not before it is closed";
    for (int step = 2; step <= Guide().StepCount(); ++step) {
        Guide().OnNextClick();
        EXPECT_EQ(Guide().Step(), step);
    }
    EXPECT_GE(Guide().StepCount(), 4);
    Guide().OnNextClick();  // the last step's button closes it
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Closed());
    Start();
    EXPECT_FALSE(Shown()) << "the next start";
}

// Close, or the back key, at every step: closed, and not shown again.
TEST_F(HowToPlayTest, SkippableAtEveryStep) {
    for (const bool backKey : {false, true}) {
        for (int step = 1; step <= 5; ++step) {
            test.prefs.DeleteKey(kHowToPlayKey);
            Start();
            ASSERT_TRUE(Shown());
            for (int next = 1; next < step; ++next) Guide().OnNextClick();
            ASSERT_EQ(Guide().Step(), step);
            if (backKey)
                test.PressBack();
            else
                Guide().OnCloseClick();
            EXPECT_FALSE(Shown()) << "step " << step;
            EXPECT_TRUE(Closed()) << "step " << step;
            EXPECT_FALSE(test.host.QuitRequested()) << "the back key only closes it";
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
        EXPECT_EQ(started->howToPlayController().IsShown(), c.shown) << c.name;
    }
}

TEST_F(HowToPlayTest, TheHomeAndSettingsButtonsOpenItAtItsFirstStep) {
    MarkHowToPlayClosed(test.prefs);
    Start();
    ASSERT_FALSE(Shown());
    game->homeController().OnHowToPlayClick();
    EXPECT_EQ(Guide().Step(), 1);
    Guide().OnNextClick();
    Guide().OnCloseClick();

    game->homeController().ButtonSettingClick();
    test.Seconds(0.5);
    ASSERT_TRUE(IsScreenVisible(*game->mainSettingController().MainSetting));
    Element* button = game->mainSettingController().MainSetting->Find("HowToPlay");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunClick(*button, test.platform.handlers, nullptr));
    EXPECT_EQ(Guide().Step(), 1) << "from settings";
    test.PressBack();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(IsScreenVisible(*game->mainSettingController().MainSetting))
        << "the back key closes how to play, not the settings under it";
}

}  // namespace
}  // namespace tp
