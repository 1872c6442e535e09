// The house advertising service: it reports loaded once, a moment after a
// request, and closed when its close button is tapped or the back key pressed;
// its elements stay over screens added after it and, while the card is shown,
// take every touch.
#include "platform/ads/house_ad_service.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_dispatcher.h"

namespace tp {
namespace {

constexpr ScreenSize kScreen{1080, 1920};

// A canvas with a game screen added after the service, as the game is created
// on a platform that already has its advertising: a full-screen table with a
// button in the middle and one along the bottom edge.
struct Stage {
    Element canvas{"Canvas"};
    HouseAdService ads{canvas};
    CanvasMapping mapping{kScreen, kPortraitReference};
    HandlerRegistry handlers;
    PointerDispatcher dispatcher{canvas, handlers};
    Element& screen = canvas.AddChild("Screen");
    Element& middle = screen.AddChild("Middle");
    Element& bottom = screen.AddChild("Bottom");
    int loaded = 0;
    int closed = 0;
    int gameClicks = 0;

    Stage() {
        FitRoot(canvas, mapping);
        dispatcher.SetMapping(mapping);
        screen.anchorMin = {0, 0};
        screen.anchorMax = {1, 1};
        screen.sizeDelta = {0, 0};
        screen.image.emplace();
        for (Element* button : {&middle, &bottom}) {
            button->image.emplace();
            button->button.emplace();
            button->button->onClick.push_back([this](Element&) { ++gameClicks; });
        }
        bottom.anchorMin = bottom.anchorMax = {0.5f, 0};
        bottom.pivot = {0.5f, 0};
        ads.onInterstitialLoaded = [this] { ++loaded; };
        ads.onInterstitialClosed = [this] { ++closed; };
    }

    Vec2 PixelOf(const Element& e) const {
        return mapping.WorldToScreen(e.LocalToWorld().Apply(e.LocalRect().Centre()));
    }
    Element* HitAt(const Element& e) { return HitTest(canvas, mapping.ScreenToWorld(PixelOf(e))); }
    void Tap(const Element& e) {
        const Vec2 at = PixelOf(e);
        InputEvent down;
        down.kind = InputEvent::Kind::TouchDown;
        down.position = at;
        InputEvent up = down;
        up.kind = InputEvent::Kind::TouchUp;
        dispatcher.Deliver({down});
        dispatcher.Deliver({up});
    }
    void LoadAndShow() {
        ads.LoadInterstitial();
        ads.Advance(HouseAdService::kLoadSeconds);
        ads.ShowInterstitial();
    }
};

TEST(HouseAdService, ReportsLoadedOnceAShortTimeAfterARequest) {
    Stage stage;
    EXPECT_FALSE(stage.ads.SecondsUntilNext());
    stage.ads.LoadInterstitial();
    EXPECT_EQ(stage.ads.SecondsUntilNext(), HouseAdService::kLoadSeconds);
    stage.ads.Advance(HouseAdService::kLoadSeconds / 2);
    stage.ads.LoadInterstitial();  // already loading: the time does not start again
    EXPECT_EQ(stage.loaded, 0);
    EXPECT_FALSE(stage.ads.IsInterstitialLoaded());
    stage.ads.Advance(HouseAdService::kLoadSeconds / 2);
    EXPECT_EQ(stage.loaded, 1);
    EXPECT_TRUE(stage.ads.IsInterstitialLoaded());
    EXPECT_FALSE(stage.ads.SecondsUntilNext());

    // A request while one is loaded loads nothing more.
    stage.ads.LoadInterstitial();
    stage.ads.Advance(10);
    EXPECT_EQ(stage.loaded, 1);
}

TEST(HouseAdService, ShowsOnlyALoadedCardAndUsesItUp) {
    Stage stage;
    stage.ads.ShowInterstitial();
    EXPECT_FALSE(stage.ads.IsInterstitialOnScreen());
    EXPECT_EQ(stage.ads.InterstitialsShown(), 0);

    stage.LoadAndShow();
    EXPECT_TRUE(stage.ads.IsInterstitialOnScreen());
    EXPECT_FALSE(stage.ads.IsInterstitialLoaded());
    EXPECT_EQ(stage.ads.InterstitialsShown(), 1);
    // It stays until the player closes it, however long that takes.
    stage.ads.Advance(600);
    EXPECT_TRUE(stage.ads.IsInterstitialOnScreen());
    EXPECT_EQ(stage.closed, 0);
}

// The card takes every touch while shown: the game's buttons under it are not
// reached, its close button is, and afterwards the game's buttons work again.
TEST(HouseAdService, CloseButtonThroughHitTesting) {
    Stage stage;
    stage.LoadAndShow();
    EXPECT_EQ(stage.HitAt(stage.middle), stage.canvas.Find("HouseAds/Interstitial/Card"));
    EXPECT_EQ(stage.HitAt(stage.bottom), stage.canvas.Find("HouseAds/Interstitial/Dim"));
    stage.Tap(stage.middle);
    stage.Tap(stage.bottom);
    EXPECT_EQ(stage.gameClicks, 0);
    EXPECT_EQ(stage.closed, 0);

    EXPECT_EQ(stage.HitAt(stage.ads.CloseButton()), &stage.ads.CloseButton());
    stage.Tap(stage.ads.CloseButton());
    EXPECT_EQ(stage.closed, 1);
    EXPECT_FALSE(stage.ads.IsInterstitialOnScreen());

    stage.Tap(stage.middle);
    EXPECT_EQ(stage.gameClicks, 1);
    stage.ads.CloseInterstitial();  // nothing shown: no second notification
    EXPECT_EQ(stage.closed, 1);
}

TEST(HouseAdService, BackKeyClosesAShownCardOnly) {
    Stage stage;
    EXPECT_FALSE(stage.ads.OnBackKey());
    stage.LoadAndShow();
    EXPECT_TRUE(stage.ads.OnBackKey());
    EXPECT_EQ(stage.closed, 1);
    EXPECT_FALSE(stage.ads.IsInterstitialOnScreen());
    EXPECT_FALSE(stage.ads.OnBackKey());
}

// The banner lies along the bottom edge over the game and takes the touches
// there; hidden, it takes none.
TEST(HouseAdService, BannerAlongTheBottomOverTheGame) {
    Stage stage;
    EXPECT_FALSE(stage.ads.IsBannerShown());
    EXPECT_EQ(stage.HitAt(stage.bottom), &stage.bottom);

    stage.ads.ShowBanner();
    EXPECT_TRUE(stage.ads.IsBannerShown());
    const Rect banner = stage.ads.Banner().WorldBounds();
    const Rect canvas = stage.canvas.WorldBounds();
    EXPECT_FLOAT_EQ(banner.y, canvas.y);
    EXPECT_FLOAT_EQ(banner.h, HouseAdService::kBannerHeight);
    EXPECT_EQ(stage.HitAt(stage.bottom), &stage.ads.Banner());
    EXPECT_EQ(stage.HitAt(stage.middle), &stage.middle);

    // A screen added later (the game built again on the same canvas) is put
    // back under the advertising at the next frame.
    Element& late = stage.canvas.AddChild("Late");
    late.anchorMin = {0, 0};
    late.anchorMax = {1, 1};
    late.sizeDelta = {0, 0};
    late.image.emplace();
    EXPECT_EQ(stage.HitAt(stage.bottom), &late);
    stage.ads.Advance(1.0 / 60);
    EXPECT_EQ(stage.HitAt(stage.bottom), &stage.ads.Banner());

    stage.ads.HideBanner();
    EXPECT_FALSE(stage.ads.IsBannerShown());
    EXPECT_EQ(stage.HitAt(stage.bottom), &late);
}

TEST(HouseAdService, TakesItsElementsAwayWhenItGoes) {
    Element canvas{"Canvas"};
    {
        HouseAdService ads(canvas);
        EXPECT_NE(canvas.Find("HouseAds"), nullptr);
    }
    EXPECT_EQ(canvas.Find("HouseAds"), nullptr);
    EXPECT_EQ(canvas.ChildCount(), 0);
}

}  // namespace
}  // namespace tp
