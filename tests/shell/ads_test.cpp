// When the game asks for advertisements, on the whole game: a full-screen
// advertisement only at a deal's start, at most once per interval of running
// time and only once one has loaded; the banner in portrait only, and after a
// full-screen one as it was before; the game without any service; and the
// house service's card covering the game until its close button is tapped or
// the back key pressed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "shell/ad_pacing.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

enum class Service { Recording, House, None };

// The whole game on a headless host with the chosen advertising service.
class AdsTest : public ::testing::Test {
protected:
    // Starts the game and runs it past its loading screen and the load of the
    // first full-screen advertisement that the loading screen's end asks for.
    void Start(Service service) {
        HeadlessOptions options;
        options.noAds = service == Service::None;
        options.houseAds = service == Service::House;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        m_host = std::make_unique<HeadlessHost>(options);
        MarkHowToPlayClosed(m_host->Prefs());  // a player who has seen how to play
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        SecondsTo(1.7);
    }

    // Runs frames until `seconds` of running time have passed since start.
    void SecondsTo(double seconds) {
        const double left = seconds - m_host->GetClock().Elapsed();
        if (left > 0) m_host->Frames(std::llround(left * m_host->Fps()));
    }
    void Seconds(double seconds) { m_host->Frames(std::llround(seconds * m_host->Fps())); }
    void Rotate(ScreenSize size) {
        m_host->GetScreen().SetSize(size);
        m_host->Frame();  // the size change is reported at the next frame
    }
    void PlayClassis() {
        m_game->homeController().OnButtonClassisClick();
        Seconds(2);  // the deal's animation
    }
    // A new deal of a deal that was lost: it asks for a full-screen advertisement.
    void NewDealAfterALoss() {
        Play().SetShowAds(true);
        Play().NewGame();
    }
    // A finger's tap at the centre of `element`; returns what it landed on.
    const Element* Tap(const Element& element) {
        const Vec2 world = element.LocalToWorld().Apply(element.LocalRect().Centre());
        InputEvent touch;
        touch.position = m_host->Mapping().WorldToScreen(world);
        touch.kind = InputEvent::Kind::TouchDown;
        m_host->GetInput().Push(touch);
        m_host->Frame();
        touch.kind = InputEvent::Kind::TouchUp;
        m_host->GetInput().Push(touch);
        m_host->Frame();
        return m_host->Dispatcher().LastHit();
    }

    SceneManager& Manager() { return m_game->sceneManager(); }
    PlayGameController& Play() { return m_game->playGameController(); }
    AdService* Ads() { return m_host->GetPlatform().ads; }
    bool Banner() { return Ads()->IsBannerShown(); }
    int Shown() const { return m_host->InterstitialsShown(); }

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;  // declared after the host: it goes first
};

bool IsInside(const Element* element, const Element& root) {
    for (; element; element = element->Parent())
        if (element == &root) return true;
    return false;
}

TEST_F(AdsTest, FullScreenAdOncePerIntervalAtADealStartOnceLoaded) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::Recording));
    EXPECT_TRUE(Ads()->IsInterstitialLoaded());
    PlayClassis();

    // A deal lost at 30 s: the next deal starts without one.
    SecondsTo(30);
    NewDealAfterALoss();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Banner());

    // The request was dropped, not kept for when the interval has passed.
    SecondsTo(95);
    EXPECT_TRUE(m_game->adPacing().isShowInterstitial);
    EXPECT_EQ(Shown(), 0);

    // A deal that starts without asking shows none either.
    Play().SetShowAds(false);
    Play().NewGame();
    EXPECT_EQ(Shown(), 0);

    // One lost after 90 s shows one, with the banner out of its way.
    NewDealAfterALoss();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Banner());
    NewDealAfterALoss();  // while it is up, no second one
    EXPECT_EQ(Shown(), 1);

    // Closed: the banner comes back, the next one loads, the interval restarts.
    Seconds(RecordingAds::kViewSeconds + RecordingAds::kLoadSeconds + 0.1);
    EXPECT_TRUE(Banner());
    EXPECT_TRUE(m_game->adPacing().isLoadBanner);
    EXPECT_FALSE(m_game->adPacing().isShowInterstitial);
    Seconds(80);
    NewDealAfterALoss();
    EXPECT_EQ(Shown(), 1);
    Seconds(11);
    NewDealAfterALoss();
    EXPECT_EQ(Shown(), 2);
}

// A saved deal resumed offers one too, whether or not a deal was lost.
TEST_F(AdsTest, AResumedDealOffersOne) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::Recording));
    PlayClassis();
    Play().OnDrawClick();
    Seconds(1);  // the draw lands and the deal is saved
    SecondsTo(91);
    m_game->sceneManager().OnButtonBackNativeClick();  // home: no loss pending
    EXPECT_FALSE(Play().WillShowAds());
    EXPECT_EQ(Shown(), 0);
    m_game->homeController().OnButtonClassisClick();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdsTest, BannerInPortraitOnlyAndAsBeforeAfterAFullScreenAd) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::Recording));
    m_host->Prefs().SetInt("ORIENT_MODE", 0);  // the game turns with the device
    Manager().checkOrientOnLoad();
    EXPECT_TRUE(Banner());
    Rotate({1920, 1080});
    EXPECT_FALSE(Banner());
    Rotate({1080, 1920});
    EXPECT_TRUE(Banner());

    // Closed in landscape: the banner stays hidden until the screen turns back.
    PlayClassis();
    Rotate({1920, 1080});
    SecondsTo(91);
    NewDealAfterALoss();
    ASSERT_EQ(Shown(), 1);
    Seconds(RecordingAds::kViewSeconds + 0.1);
    EXPECT_FALSE(m_game->adPacing().isShowInterstitial);  // it was closed
    EXPECT_FALSE(Banner());
    Seconds(2);  // the new deal's animation holds the screen's shape until it ends
    EXPECT_FALSE(Banner());
    Rotate({1080, 1920});
    EXPECT_TRUE(Banner());
}

// No advertising service at all: the game runs and paces as if there were one.
TEST_F(AdsTest, TheGameRunsWithoutAService) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::None));
    ASSERT_EQ(Ads(), nullptr);
    PlayClassis();
    Rotate({1920, 1080});
    Rotate({1080, 1920});
    SecondsTo(95);
    NewDealAfterALoss();
    Seconds(3);
    EXPECT_TRUE(m_game->adPacing().isShowInterstitial);
    EXPECT_FALSE(m_game->adPacing().isLoadBanner);  // nothing ever loads
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Play().CardRightValue().size(), 1u);  // the new deal is up
}

// The house card lies over the play screen and takes its touches until the
// player taps its close button; then the game is played again.
TEST_F(AdsTest, HouseCardCoversTheGameUntilItsCloseButtonIsTapped) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::House));
    HouseAdService& house = *m_host->GetHouseAds();
    EXPECT_TRUE(house.IsBannerShown());
    EXPECT_TRUE(house.IsInterstitialLoaded());
    PlayClassis();
    SecondsTo(91);
    NewDealAfterALoss();
    ASSERT_TRUE(house.IsInterstitialOnScreen());
    EXPECT_FALSE(house.IsBannerShown());

    const Element& draw = *Play().Elements().drawBtn;
    EXPECT_TRUE(IsInside(Tap(draw), house.Interstitial()));
    Seconds(30);  // it waits for the player
    EXPECT_TRUE(house.IsInterstitialOnScreen());

    EXPECT_EQ(Tap(house.CloseButton()), &house.CloseButton());
    EXPECT_FALSE(house.IsInterstitialOnScreen());
    EXPECT_TRUE(house.IsBannerShown());
    EXPECT_FALSE(m_game->adPacing().isShowInterstitial);
    Seconds(HouseAdService::kLoadSeconds + 0.1);
    EXPECT_TRUE(m_game->adPacing().isLoadBanner);

    const Element* hit = Tap(draw);
    EXPECT_TRUE(IsInside(hit, *Play().Elements().playGame)) << (hit ? hit->Path() : "");
}

// The deal's time is the player's: behind the card the clock stands still, and
// it runs again once the card is closed.
TEST_F(AdsTest, TheDealsClockStandsStillBehindAFullScreenAdvertisement) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::House));
    HouseAdService& house = *m_host->GetHouseAds();
    PlayClassis();
    SecondsTo(91);
    NewDealAfterALoss();
    ASSERT_TRUE(house.IsInterstitialOnScreen());
    Seconds(3);  // the deal is dealt behind the card and its clock started
    ASSERT_TRUE(Play().Session().ClockStarted());
    const int time = Play().Session().Seconds();
    Seconds(60);
    EXPECT_EQ(Play().Session().Seconds(), time);

    ASSERT_EQ(Tap(house.CloseButton()), &house.CloseButton());
    Seconds(5);
    EXPECT_NEAR(Play().Session().Seconds(), time + 5, 1);
}

// The back key dismisses a shown house card the way it dismisses a network
// advertisement: the game under it never sees the key.
TEST_F(AdsTest, BackKeyClosesTheHouseCardAndNotThePlayScreen) {
    ASSERT_NO_FATAL_FAILURE(Start(Service::House));
    PlayClassis();
    SecondsTo(91);
    NewDealAfterALoss();
    Driver driver(*m_host, {});
    EXPECT_EQ(driver.State()["ads"]["onScreen"], true);
    driver.Execute("key back");
    EXPECT_EQ(driver.State()["ads"]["onScreen"], false);
    EXPECT_EQ(driver.State()["ads"]["banner"], true);
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame));
    driver.Execute("key back");  // nothing over the game now: it goes home
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().playGame));
}

}  // namespace
}  // namespace tp
