// The home screen: where each mode button leads, the slots it sets, the links,
// and its layout for portrait and landscape and the screen's shape.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tp {
namespace {

using HomeTest = GameFixture;

TEST_F(HomeTest, ArcadeResumesOnlyWhenTheSlotIsMarkedResumable) {
    for (const int mark : {0, 2, 1}) {
        Home().ShowHome(false);
        m_game->mapController().HideMap();
        m_game->playGameController().HidePlayGame();
        m_test.prefs.SetInt("SAVE0", mark);
        Home().OnButtonArcadeClick();
        EXPECT_EQ(Progress().Mode(), SceneManager::Arcade);
        EXPECT_EQ(Progress().Slot(), 0);
        EXPECT_FALSE(HomeShown());
        EXPECT_EQ(MapShown(), mark != 1) << mark;
        EXPECT_EQ(PlayShown(), mark == 1) << mark;
    }
}

TEST_F(HomeTest, ClassisAlwaysPlays) {
    Progress().SelectLevel(7);
    Home().OnButtonClassisClick();
    EXPECT_EQ(Progress().Mode(), SceneManager::Classis);
    EXPECT_EQ(Progress().Slot(), 1);
    EXPECT_EQ(Progress().Level(), -1);
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(PlayShown());
    m_test.Seconds(2);
    const PlayGameController& play = m_game->playGameController();
    EXPECT_EQ(play.CardRightValue().size(), 1u);  // the deal's first card was drawn
    EXPECT_EQ(play.CardLeftValue().size() + 1 + static_cast<size_t>(play.TableauCount()), 52u);
}

TEST_F(HomeTest, DailyLeavesHomeUnderTheDailyScreen) {
    Home().ButtonDailyClick();
    EXPECT_EQ(Progress().Mode(), SceneManager::Daily);
    EXPECT_EQ(Progress().Slot(), 2);
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(DailyShown());
}

TEST_F(HomeTest, LinksAndClicks) {
    m_test.audio.log.clear();
    Home().OnButtonMoreClick();
    Home().OnRateGameClick();
    EXPECT_EQ(m_test.host.GetApp().Urls(),
              (std::vector<std::string>{m_game->shellConfig().moreGameUrl,
                                        m_game->shellConfig().rateUrl}));
    EXPECT_EQ(m_test.audio.log,
              (std::vector<std::string>{"0:shot4"}));  // the rating link is silent
}

TEST_F(HomeTest, ShowingClearsTheAdRequestAndTheDailyOverlay) {
    m_game->playGameController().SetShowAds(true);
    Home().OnDailyClick();
    EXPECT_TRUE(Shown(Home().daily));
    Home().ShowHome(true);
    EXPECT_FALSE(m_game->playGameController().WillShowAds());
    EXPECT_FALSE(Shown(Home().daily));
    EXPECT_TRUE(Home().isPlayGame);
    EXPECT_TRUE(Home().isShowing);
}

// The orientation setting ("ORIENT_MODE": 1 portrait, 0 follows the device)
// and a screen of the shape the layout is for; the shape flags are those a
// game started on that screen takes.
struct LayoutCase {
    const char* name;
    int orientSetting;
    ScreenSize screen;
    ScreenShape shape;
    std::array<Vec2, 4> blocks;
    float scale;
    const char* title;
};

const LayoutCase kLayouts[] = {
    {"portrait",
     1,
     {1200, 1920},
     {},
     {{{0, 450}, {0, 154}, {0, -116}, {0, -380}}},
     1,
     "title/portrait"},
    {"portrait 9:16",
     1,
     {1080, 1920},
     {true, false, false},
     {{{0, 450}, {0, 154}, {0, -116}, {0, -380}}},
     1,
     "title/portrait"},
    {"portrait 3:4",
     1,
     {1536, 2048},
     {false, false, true},
     {{{0, 450}, {0, 154}, {0, -116}, {0, -380}}},
     0.7f,
     "title/portrait"},
    {"portrait tall",
     1,
     {1440, 2960},
     {false, true, false},
     {{{0, 450}, {0, 154}, {0, -116}, {0, -380}}},
     1,
     "title/portrait"},
    {"auto landscape",
     0,
     {1920, 1200},
     {},
     {{{0, 190}, {-250, -5}, {250, -5}, {0, -250}}},
     1,
     "title/landscape"},
    {"auto portrait",
     0,
     {1200, 1920},
     {},
     {{{0, 450}, {0, 154}, {0, -116}, {0, -380}}},
     1,
     "title/portrait"},
    {"landscape 9:16",
     0,
     {1920, 1080},
     {true, false, false},
     {{{0, 260}, {-250, 15}, {250, 15}, {0, -250}}},
     0.8f,
     "title/landscape"},
    {"landscape 3:4",
     0,
     {2048, 1536},
     {false, false, true},
     {{{0, 260}, {-250, 15}, {250, 15}, {0, -250}}},
     1,
     "title/landscape"},
    {"landscape tall",
     0,
     {2960, 1440},
     {false, true, false},
     {{{0, 190}, {-250, -5}, {250, -5}, {0, -250}}},
     0.7f,
     "title/landscape"},
};

TEST_F(HomeTest, LayoutTable) {
    for (const LayoutCase& c : kLayouts) {
        // A game started on a screen of the case's shape: the flags are set
        // once and never cleared, so each case has a game of its own.
        m_test.prefs.SetInt("ORIENT_MODE", c.orientSetting);
        Restart();
        // The screen takes every shape; the game's own setting is what is tested.
        m_test.host.GetScreen().SetOrientationLock(OrientationLock::Auto);
        m_test.SetScreen({1000, 1000});  // a shape of no flag, so that the next is reported
        m_test.Frames(1);
        m_test.SetScreen(c.screen);
        m_test.Frames(1);
        const ScreenShape shape = Manager().Shape();
        ASSERT_EQ((std::array{shape.isS81, shape.isS82, shape.isS83}),
                  (std::array{c.shape.isS81, c.shape.isS82, c.shape.isS83}))
            << c.name;
        Home().ShowHome(false);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Home().allObject[i]->LocalPosition(), c.blocks[i])
                << c.name << " block " << i;
        EXPECT_EQ(Home().buttonBox->scale, (Vec2{c.scale, c.scale})) << c.name;
        EXPECT_EQ(Home().moreElement->scale, Home().buttonBox->scale) << c.name;
        EXPECT_EQ(Home().rateBtn->scale, Home().buttonBox->scale) << c.name;
        EXPECT_EQ(Home().title->image->sprite, c.title) << c.name;
        // The two buttons stand on their markers' heights, one above the other.
        const Vec2 more = Home().moreElement->WorldPosition();
        const Vec2 rate = Home().rateBtn->WorldPosition();
        EXPECT_FLOAT_EQ(more.y, Home().moreBtnPos->WorldPosition().y) << c.name;
        EXPECT_FLOAT_EQ(rate.y, Home().rateBtnPos->WorldPosition().y) << c.name;
        EXPECT_FLOAT_EQ(rate.x, more.x) << c.name;
    }
}

// With the Auto setting a hidden home screen is not laid out when the device
// turns; it is when it is next shown.
TEST_F(HomeTest, AutoRelayoutOnlyWhileShown) {
    m_test.prefs.SetInt("ORIENT_MODE", 0);  // the setting follows the device
    Manager().checkOrientOnLoad();
    Home().ShowHome(false);
    ASSERT_EQ(Home().allObject[1]->LocalPosition(), (Vec2{0, 154}));
    m_test.SetScreen({1920, 1080});
    m_test.Frames(1);
    EXPECT_EQ(Home().allObject[1]->LocalPosition(), (Vec2{-250, 15}));  // 9:16 landscape

    Home().HideHome();
    m_test.SetScreen({1080, 1920});
    m_test.Frames(1);
    EXPECT_EQ(Home().allObject[1]->LocalPosition(), (Vec2{-250, 15}));
    Home().ShowHome(false);
    EXPECT_EQ(Home().allObject[1]->LocalPosition(), (Vec2{0, 154}));
}

}  // namespace
}  // namespace tp
