// The play screen's layout: the containers in portrait and landscape, the piles
// on the side of the player's hand, the very wide screen, turning the screen
// back, a hidden screen, and that at the sizes of real devices every card and
// button lies on the screen, clear of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "play_fixture.h"

namespace tp {
namespace {

constexpr int kRightHand = 1;
constexpr int kLeftHand = 0;

// The whole game on a screen of a chosen size, with the hand stored before the
// first deal is shown.
class LayoutFixture {
public:
    LayoutFixture(ScreenSize screen, int hand) {
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        options.screen = screen;
        host = std::make_unique<HeadlessHost>(options);
        // The game turns with the device: a portrait lock would show it upright
        // on a screen held sideways.
        host->Prefs().SetInt("ORIENT_MODE", 0);
        MarkHowToPlayClosed(host->Prefs());  // a player who has seen how to play
        auto made = Game::Create(host->GetPlatform());
        if (!made.Ok()) {
            ADD_FAILURE() << made.Failure().message;
            return;
        }
        game = made.Take();
        Seconds(1.1);
        game->progress().Records().SetHand(hand);
    }

    bool Ready() const { return game != nullptr; }
    PlayGameController& Play() { return game->playGameController(); }
    SceneManager& Manager() { return game->sceneManager(); }
    void Seconds(double seconds) { host->Frames(std::llround(seconds * host->Fps())); }

    // Classis from the home screen, with the deal animation over.
    void EnterClassis() {
        game->homeController().OnButtonClassisClick();
        Seconds(2.5);
    }

    // The screen becomes `size`; the handlers and the layout pass run.
    void Turn(ScreenSize size) {
        host->GetScreen().SetSize(size);
        host->Frames(2);
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Game> game;
};

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

// The containers that only the shape decides.
void ExpectShape(PlayGameController& play, bool landscape) {
    EXPECT_FLOAT_EQ(play.Elements().textPlayGame->horizontal->spacing, landscape ? 20 : 50);
    EXPECT_FLOAT_EQ(play.Elements().buttonBoxBottom->Size().y, landscape ? 100 : 300);
    EXPECT_FLOAT_EQ(play.Elements().buttonBoxBottom->Size().x, 800);
    EXPECT_EQ(play.Elements().left->active, landscape);
    EXPECT_EQ(play.Elements().right->active, landscape);
    EXPECT_EQ(play.Elements().buttonBoxPortrait->active, !landscape);
    const Vec2 anchor = landscape ? Vec2{0.5f, 0} : Vec2{0.5f, 1};
    EXPECT_EQ(play.Elements().rectAllText->anchorMin, anchor);
    EXPECT_EQ(play.Elements().rectAllText->anchorMax, anchor);
    EXPECT_EQ(play.Elements().rectAllText->pivot, anchor);
    EXPECT_FLOAT_EQ(play.Elements().rectAllText->LocalPosition().x, landscape ? 70 : 0);
    EXPECT_FLOAT_EQ(play.Elements().rectAllText->horizontal->spacing, landscape ? 60 : 40);
}

struct Placement {
    float gameBoxScale;
    Vec2 gameBox;
    Vec2 drawBox;
    float stockX;  // draw box child 0; child 2 takes the other side
    float dailyHeight;
};

constexpr Placement kPortrait{0.9f, {0, 300}, {0, -155.5f}, -120, 100};
constexpr Placement kPilesRight{0.9f, {-200, 100}, {400, 55}, 120, 100};
constexpr Placement kPilesLeft{0.9f, {200, 100}, {-400, 55}, -120, 100};
constexpr Placement kWidePilesRight{0.85f, {-200, 90}, {400, 55}, 120, 60};
constexpr Placement kWidePilesLeft{0.85f, {200, 90}, {-400, 55}, -120, 60};

void ExpectPlacement(PlayGameController& play, const Placement& expected, bool landscape) {
    EXPECT_FLOAT_EQ(play.Elements().gameBox->scale.x, expected.gameBoxScale);
    EXPECT_FLOAT_EQ(play.Elements().gameBox->scale.y, expected.gameBoxScale);
    ExpectNear(play.Elements().gameBox->LocalPosition(), expected.gameBox, "GameBox");
    ExpectNear(play.Elements().drawBox->LocalPosition(), expected.drawBox, "DrawBox");
    ExpectNear(play.Elements().drawBox->Child(0)->LocalPosition(), {expected.stockX, 25}, "stock");
    ExpectNear(play.Elements().drawBox->Child(2)->LocalPosition(), {-expected.stockX, 25}, "waste");
    // The arrow between the piles is mirrored exactly when the stock is right of
    // the waste, so that it points from the stock to the waste.
    EXPECT_FLOAT_EQ(play.Elements().drawBox->Child(1)->rotationY, expected.stockX > 0 ? 180 : 0);
    EXPECT_FLOAT_EQ(play.Elements().drawBox->Child(1)->rotation, 0);
    EXPECT_FLOAT_EQ(play.Elements().dailyObj->Size().y, expected.dailyHeight);
    EXPECT_FLOAT_EQ(play.Elements().dailyObj->Size().x, 800);
    // In landscape the deal flies out of the draw button.
    if (landscape) {
        ExpectNear(play.Elements().splitTarget->WorldPosition(),
                   play.Elements().drawBtn->WorldPosition(), "SplitTarget");
    } else {
        ExpectNear(play.Elements().splitTarget->LocalPosition(), {-240, 0}, "SplitTarget");
    }
}

struct ShapeCase {
    const char* name;
    ScreenSize screen;
    int hand;
    bool landscape;
    Placement placement;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutTableTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LayoutTableTest, ShowingThePlayScreenLaysItOutForTheShapeAndTheHand) {
    const ShapeCase& c = GetParam();
    LayoutFixture f(c.screen, c.hand);
    ASSERT_TRUE(f.Ready());
    f.EnterClassis();
    ExpectShape(f.Play(), c.landscape);
    ExpectPlacement(f.Play(), c.placement, c.landscape);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutTableTest,
    ::testing::Values(ShapeCase{"Portrait", {1080, 1920}, kRightHand, false, kPortrait},
                      ShapeCase{"PortraitLeftHand", {1080, 1920}, kLeftHand, false, kPortrait},
                      // A very tall portrait screen keeps the plain portrait places.
                      ShapeCase{"TallPortrait", {1440, 3120}, kRightHand, false, kPortrait},
                      ShapeCase{"LandscapeRightHand", {1920, 1080}, kRightHand, true, kPilesRight},
                      ShapeCase{"LandscapeLeftHand", {1920, 1080}, kLeftHand, true, kPilesLeft},
                      // Any stored hand but the right one lays the piles out on the left.
                      ShapeCase{"LandscapeOtherHand", {1920, 1080}, 7, true, kPilesLeft},
                      ShapeCase{"WideRightHand", {3120, 1440}, kRightHand, true, kWidePilesRight},
                      ShapeCase{"WideLeftHand", {3120, 1440}, kLeftHand, true, kWidePilesLeft},
                      ShapeCase{"SquareIsLandscape", {1080, 1080}, kRightHand, true, kPilesRight}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(LayoutTest, TurningTheScreenBackToPortraitUndoesTheMirrorAndTheWideScale) {
    LayoutFixture f({1440, 3120}, kRightHand);
    ASSERT_TRUE(f.Ready());
    f.EnterClassis();
    ASSERT_TRUE(f.Manager().Shape().isS82);

    f.Turn({3120, 1440});
    ExpectShape(f.Play(), true);
    ExpectPlacement(f.Play(), kWidePilesRight, true);

    // A minimised window has no shape: the layout stays as it was.
    f.Turn({0, 0});
    ExpectShape(f.Play(), true);
    ExpectPlacement(f.Play(), kWidePilesRight, true);

    f.Turn({1440, 3120});
    ExpectShape(f.Play(), false);
    ExpectPlacement(f.Play(), kPortrait, false);
}

TEST(LayoutTest, AHiddenPlayScreenIsLaidOutWhenItIsNextShown) {
    LayoutFixture f({1080, 1920}, kRightHand);
    ASSERT_TRUE(f.Ready());
    f.EnterClassis();
    f.Play().HidePlayGame();

    f.Turn({1920, 1080});
    ExpectShape(f.Play(), false);
    ExpectPlacement(f.Play(), kPortrait, false);

    f.Play().ShowPlayGame(true, false);
    ExpectShape(f.Play(), true);
    ExpectPlacement(f.Play(), kPilesRight, true);
}

TEST(LayoutTest, ANewHandTakesEffectOnTheNextShowOrSizeChange) {
    LayoutFixture f({1920, 1080}, kRightHand);
    ASSERT_TRUE(f.Ready());
    f.EnterClassis();
    ExpectPlacement(f.Play(), kPilesRight, true);

    f.game->progress().Records().SetHand(kLeftHand);
    f.host->Frames(2);
    ExpectPlacement(f.Play(), kPilesRight, true);

    f.Play().HidePlayGame();
    f.Play().ShowPlayGame(true, false);
    ExpectPlacement(f.Play(), kPilesLeft, true);

    f.game->progress().Records().SetHand(kRightHand);
    f.Turn({2048, 1536});
    ExpectPlacement(f.Play(), kPilesRight, true);
}

// ---- what the player sees at the sizes of real devices --------------------------

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that only touch do not overlap; a hair of tolerance absorbs
    // the rounding of scaled positions.
    constexpr float kTouch = 0.01f;
    return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h &&
           b.y + kTouch < a.y + a.h;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kTolerance = 0.01f;
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.w <= outer.x + outer.w + kTolerance &&
           inner.y + inner.h <= outer.y + outer.h + kTolerance;
}

// The buttons a finger can reach on the play screen, the card views excepted.
std::vector<Element*> ShownButtons(PlayGameController& play) {
    std::vector<Element*> cards = play.CardViews();
    std::vector<Element*> shown;
    for (Element* e : FindWithComponent(*play.Elements().playGame, &Element::button)) {
        const bool isCard = std::find(cards.begin(), cards.end(), e) != cards.end();
        if (!isCard && e->ActiveInHierarchy() && e->EffectiveAlpha() > 0) shown.push_back(e);
    }
    return shown;
}

// The texts on the table that are shown and say something.
std::vector<Element*> ShownTexts(PlayGameController& play) {
    std::vector<Element*> shown;
    for (Element* e : FindWithComponent(*play.Elements().playGame, &Element::text))
        if (e->ActiveInHierarchy() && e->EffectiveAlpha() > 0 && !e->text->text.empty())
            shown.push_back(e);
    return shown;
}

struct DeviceCase {
    ScreenSize screen;
    int hand;
};

std::string DeviceName(const DeviceCase& c) {
    return std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
           (c.hand == kRightHand ? "Right" : "Left");
}

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << DeviceName(c);
}

class DeviceLayoutTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceLayoutTest, EveryCardAndButtonLiesOnTheScreenClearOfTheOthers) {
    const DeviceCase& c = GetParam();
    LayoutFixture f(c.screen, c.hand);
    ASSERT_TRUE(f.Ready());
    f.EnterClassis();
    PlayGameController& play = f.Play();
    const Rect screen = f.host->Canvas().WorldBounds();

    const std::vector<Element*> cards = play.CardViews();
    const std::vector<Element*> buttons = ShownButtons(play);
    ASSERT_EQ(buttons.size(), 6u) << "the draw button and the five controls";
    for (const Element* e : cards) EXPECT_TRUE(Inside(e->WorldBounds(), screen)) << e->Path();
    for (const Element* e : buttons) {
        EXPECT_TRUE(Inside(e->WorldBounds(), screen)) << e->Path();
        for (const Element* other : buttons) {
            if (other == e) continue;
            EXPECT_FALSE(Overlap(e->WorldBounds(), other->WorldBounds()))
                << e->Path() << " and " << other->Path();
        }
        // The draw button lies over the stock by design, and only there.
        for (const Element* card : cards) {
            if (e == play.Elements().drawBtn && card == &play.Elements().cardLeft->cardBg) continue;
            EXPECT_FALSE(Overlap(e->WorldBounds(), card->WorldBounds()))
                << e->Path() << " and " << card->Path();
        }
    }
    for (const Element* text : ShownTexts(play)) {
        EXPECT_TRUE(Inside(text->WorldBounds(), screen)) << text->Path();
        for (const Element* e : buttons)
            EXPECT_FALSE(Overlap(text->WorldBounds(), e->WorldBounds()))
                << text->Path() << " and " << e->Path();
        for (const Element* card : cards)
            EXPECT_FALSE(Overlap(text->WorldBounds(), card->WorldBounds()))
                << text->Path() << " and " << card->Path();
    }
}

std::vector<DeviceCase> Devices() {
    // Small phone, phone, tall phone, very tall phone and tablet, each held
    // upright and on its side in either hand.
    const std::vector<ScreenSize> upright = {
        {720, 1280}, {1080, 1920}, {1080, 2340}, {1440, 3120}, {1536, 2048}};
    std::vector<DeviceCase> cases;
    for (const ScreenSize size : upright) {
        cases.push_back({size, kRightHand});
        for (const int hand : {kRightHand, kLeftHand})
            cases.push_back({{size.height, size.width}, hand});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceLayoutTest, ::testing::ValuesIn(Devices()),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) {
                             return DeviceName(info.param);
                         });

}  // namespace
}  // namespace tp
