// The game composed from its screen definitions: start-up behind the loading
// screen, the back key's order of screens, and errors in a screen definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shell/game_fixture.h"

namespace tp {
namespace {

// Start-up is followed in virtual time, with checks at 0, 0.5, 1.1 and 1.7 seconds. None of them
// falls on the one-second change itself, so rounding to whole frames can't decide the result. No
// input is sent: the passing of frames alone must bring up the home screen.
TEST(GameStartUpTest, LoadingScreenForOneSecondThenHome) {
    TestPlatform test;
    auto made = Game::Create(test.platform);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    // `made` still owns the game, so it has to stay alive as long as this reference is used.
    Game& game = *made.Value();
    const auto shown = [](const Element* e) { return IsScreenVisible(*e); };
    EXPECT_TRUE(shown(game.loadingController().loading));
    // Creation alone must leave these eight screens hidden, before a single frame has run. A
    // failure prints the element's name, which tells which one was showing.
    for (const Element* hidden :
         {game.homeController().alpha, game.mainSettingController().mainSetting,
          game.cardPackController().group, game.backGroundController().group,
          game.cardFaceController().group, game.playGameController().Elements().playGame,
          game.mapController().map, game.dailyController().alpha})
        EXPECT_FALSE(shown(hidden)) << hidden->name;

    test.Seconds(0.5);
    EXPECT_TRUE(shown(game.loadingController().loading));
    const float fill = game.loadingController().loadingBar->image->fillAmount;
    // Strictly between empty and full at half a second: a bar that jumps straight to its end, or
    // doesn't move until the end, fails here.
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_FALSE(test.host.GetAds()->IsBannerShown());

    // 0.5 + 0.6 = 1.1 seconds since creation, just past the loading screen's one second.
    test.Seconds(0.6);
    EXPECT_FALSE(shown(game.loadingController().loading));
    EXPECT_TRUE(shown(game.homeController().alpha));
    // False because home was reached from start-up; coming back from a deal sets it, as the back
    // key test for the three modes checks.
    EXPECT_FALSE(game.homeController().isPlayGame);
    EXPECT_TRUE(game.adPacing().startShowBanner);
    EXPECT_TRUE(test.host.GetAds()->IsBannerShown());
    test.Seconds(0.6);
    EXPECT_TRUE(game.adPacing().isLoadBanner);  // the first full-screen ad was requested
}

// The stored choice holds from the first frame: no click of the next run is heard.
TEST(GameStartUpTest, StoredSoundOffIsSilentFromTheStart) {
    TestPlatform test;
    // Stored before the game is created, because the volume is checked straight after creation,
    // with no frame in between.
    test.prefs.SetString("IS_OFF_MUSIC", "TRUE");
    auto made = Game::Create(test.platform);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    EXPECT_EQ(test.audio.MasterVolume(), 0.0f);
    test.Seconds(1.1);
    // By now the loading screen is gone, so this is an ordinary click on home; it must not bring
    // the volume back.
    made.Value()->homeController().OnButtonClassisClick();
    EXPECT_EQ(test.audio.MasterVolume(), 0.0f);
}

// Breaks one name in a copy of the real screen definitions, so the source data stays as it is. The
// JSON remains well formed and only the lookup of the element can fail, which is the error whose
// text is checked.
TEST(GameStartUpTest, AMissingElementNamesTheFileAndTheElement) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "tp_shell_broken_scenes";
    // A run that stopped at an assertion leaves its folder behind, and `copy_file` throws when the
    // target already exists.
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
        // 12 is the length of the name with its two quotes: 10 letters + 2. The quotes in the
        // search keep it from matching a longer name that merely contains this one.
        json.replace(at, 12, "\"MoreMarker\"");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game reads it.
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
    m_test.PressBack();
    EXPECT_TRUE(Quit());
}

// The daily screen lies over home, so back takes two presses: the first closes only the daily
// screen, and the second finds home on top and quits.
TEST_F(BackKeyTest, ClosesTheDailyScreenOverHomeFirst) {
    Home().ButtonDailyClick();
    ASSERT_TRUE(DailyShown());
    m_test.PressBack();
    EXPECT_FALSE(DailyShown());
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(Quit());
    m_test.PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(BackKeyTest, FromTheMapShowsHome) {
    Home().OnButtonArcadeClick();
    ASSERT_TRUE(MapShown());
    m_test.PressBack();
    EXPECT_FALSE(MapShown());
    EXPECT_TRUE(HomeShown());
}

// A picker returns to the settings screen, which still knows it was opened
// from a deal: the next back resumes the deal.
TEST_F(BackKeyTest, FromAPickerReturnsToSettings) {
    Home().OnButtonClassisClick();
    // Frames have to run here for the deal to get under way before its settings button is used.
    m_test.Seconds(2);
    m_game->playGameController().OnSettingClick();
    ASSERT_TRUE(SettingShown());
    m_game->mainSettingController().OnCardPackClick();
    ASSERT_TRUE(CardPackShown());
    m_test.PressBack();
    EXPECT_FALSE(CardPackShown());
    EXPECT_TRUE(SettingShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_TRUE(m_game->mainSettingController().isPlayGame);
    m_test.PressBack();
    EXPECT_FALSE(SettingShown());
    EXPECT_TRUE(PlayShown());
}

TEST_F(BackKeyTest, FromSettingsOpenedAtHomeShowsHome) {
    Home().ButtonSettingClick();
    ASSERT_TRUE(SettingShown());
    m_test.PressBack();
    EXPECT_FALSE(SettingShown());
    EXPECT_TRUE(HomeShown());
    // Being invisible is not enough: the closed panel must also be moved aside to x = 5000.
    EXPECT_EQ(m_game->mainSettingController().mainSetting->LocalPosition(), (Vec2{5000, 0}));
}

// The deal is entered by direct calls instead of buttons, so that one loop can cover the three
// modes. Back leads home from each of them, but only Daily also opens the daily screen there.
TEST_F(BackKeyTest, FromPlayShowsHomeAndTheDailyScreenInDaily) {
    struct Case {
        SceneManager::GameMode mode;
        bool daily;
    };
    for (const Case c : {Case{SceneManager::Classis, false}, Case{SceneManager::Daily, true},
                         Case{SceneManager::Arcade, false}}) {
        // `ShowPlayGame` is called directly below, so home is hidden by hand first; otherwise
        // `HomeShown` could be true without the back key having done anything.
        Home().HideHome();
        Progress().EnterMode(c.mode);
        m_game->playGameController().ShowPlayGame(false, true);
        m_test.Seconds(2);
        m_test.PressBack();
        EXPECT_FALSE(PlayShown()) << c.mode;
        EXPECT_TRUE(HomeShown()) << c.mode;
        EXPECT_TRUE(Home().isPlayGame) << c.mode;
        EXPECT_EQ(DailyShown(), c.daily) << c.mode;
        // The Daily case leaves its screen open, and the Arcade case after it expects that screen
        // to be closed.
        m_game->dailyController().HideDaily();
    }
}

}  // namespace
}  // namespace tp
