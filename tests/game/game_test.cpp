// The game composed from its screen definitions: start-up behind the loading
// screen, the back key's order of screens, and errors in a screen definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shell/game_fixture.h"

namespace tp {
namespace {

TEST(GameStartUpTest, LoadingScreenForOneSecondThenHome) {
    TestPlatform test;
    auto made = Game::Create(test.platform);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    Game& game = *made.Value();
    const auto shown = [](const Element* e) { return IsScreenVisible(*e); };
    EXPECT_TRUE(shown(game.loadingController().Loading));
    for (const Element* hidden :
         {game.homeController().Alpha, game.mainSettingController().MainSetting,
          game.cardPackController().Group, game.backGroundController().Group,
          game.cardFaceController().Group, game.playGameController().PlayGame,
          game.mapController().Map, game.dailyController().Alpha})
        EXPECT_FALSE(shown(hidden)) << hidden->name;

    test.Seconds(0.5);
    EXPECT_TRUE(shown(game.loadingController().Loading));
    const float fill = game.loadingController().LoadingBar->image->fillAmount;
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_FALSE(test.host.GetAds()->IsBannerShown());

    test.Seconds(0.6);
    EXPECT_FALSE(shown(game.loadingController().Loading));
    EXPECT_TRUE(shown(game.homeController().Alpha));
    EXPECT_FALSE(game.homeController().isPlayGame);
    EXPECT_TRUE(game.adPacing().StartShowBanner);
    EXPECT_TRUE(test.host.GetAds()->IsBannerShown());
    test.Seconds(0.6);
    EXPECT_TRUE(game.adPacing().isLoadBanner);  // the first full-screen ad was requested
}

// The stored choice holds from the first frame: no click of the next run is heard.
TEST(GameStartUpTest, StoredSoundOffIsSilentFromTheStart) {
    TestPlatform test;
    test.prefs.SetString("IS_OFF_MUSIC", "TRUE");
    auto made = Game::Create(test.platform);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    EXPECT_EQ(test.audio.MasterVolume(), 0.0f);
    test.Seconds(1.1);
    made.Value()->homeController().OnButtonClassisClick();
    EXPECT_EQ(test.audio.MasterVolume(), 0.0f);
}

TEST(GameStartUpTest, AMissingElementNamesTheFileAndTheElement) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "tp_shell_broken_scenes";
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    for (const auto& entry : fs::directory_iterator(TP_SOURCE_DIR "/data/scenes"))
        fs::copy_file(entry.path(), dir / "scenes" / entry.path().filename());
    {
        std::ifstream in(dir / "scenes" / "home.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        const auto at = json.find("\"MoreBtnPos\"");
        ASSERT_NE(at, std::string::npos);
        json.replace(at, 12, "\"MoreMarker\"");
        std::ofstream(dir / "scenes" / "home.json") << json;
    }
    TestPlatform test;
    test.platform.dataDirectory = dir.string();
    auto made = Game::Create(test.platform);
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.Failure().message.find("home.json"), std::string::npos)
        << made.Failure().message;
    EXPECT_NE(made.Failure().message.find("MoreBtnPos"), std::string::npos)
        << made.Failure().message;
    fs::remove_all(dir);
}

using BackKeyTest = GameFixture;

TEST_F(BackKeyTest, OnTheHomeScreenQuits) {
    test.PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(BackKeyTest, ClosesTheDailyScreenOverHomeFirst) {
    Home().ButtonDailyClick();
    ASSERT_TRUE(DailyShown());
    test.PressBack();
    EXPECT_FALSE(DailyShown());
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(Quit());
    test.PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(BackKeyTest, FromTheMapShowsHome) {
    Home().OnButtonArcadeClick();
    ASSERT_TRUE(MapShown());
    test.PressBack();
    EXPECT_FALSE(MapShown());
    EXPECT_TRUE(HomeShown());
}

// A picker returns to the settings screen, which still knows it was opened
// from a deal: the next back resumes the deal.
TEST_F(BackKeyTest, FromAPickerReturnsToSettings) {
    Home().OnButtonClassisClick();
    test.Seconds(2);
    game->playGameController().OnSettingClick();
    ASSERT_TRUE(SettingShown());
    game->mainSettingController().OnCardPackClick();
    ASSERT_TRUE(CardPackShown());
    test.PressBack();
    EXPECT_FALSE(CardPackShown());
    EXPECT_TRUE(SettingShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(game->mainSettingController().IsPlayGame);
    test.PressBack();
    EXPECT_FALSE(SettingShown());
    EXPECT_TRUE(PlayShown());
}

TEST_F(BackKeyTest, FromSettingsOpenedAtHomeShowsHome) {
    Home().ButtonSettingClick();
    ASSERT_TRUE(SettingShown());
    test.PressBack();
    EXPECT_FALSE(SettingShown());
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(game->mainSettingController().MainSetting->LocalPosition(), (Vec2{5000, 0}));
}

TEST_F(BackKeyTest, FromPlayShowsHomeAndTheDailyScreenInDaily) {
    struct Case {
        SceneManager::GameMode mode;
        bool daily;
    };
    for (const Case c : {Case{SceneManager::Classis, false}, Case{SceneManager::Daily, true},
                         Case{SceneManager::Arcade, false}}) {
        Home().HideHome();
        Progress().EnterMode(c.mode);
        game->playGameController().ShowPlayGame(false, true);
        test.Seconds(2);
        test.PressBack();
        EXPECT_FALSE(PlayShown()) << c.mode;
        EXPECT_TRUE(HomeShown()) << c.mode;
        EXPECT_TRUE(Home().isPlayGame) << c.mode;
        EXPECT_EQ(DailyShown(), c.daily) << c.mode;
        game->dailyController().HideDaily();
    }
}

}  // namespace
}  // namespace tp
