// The element tweens: each property reaches the right in-between value, start
// values are taken when a tween starts, the Bézier path is the standard cubic
// one, and a spin repeated by loops ends where the game expects.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/anim/tweener.h"
#include "platform/ui/element.h"

namespace tp {
namespace {

// A card under a panel that is moved off the canvas centre, so that world and
// local positions differ.
struct Scene {
    Element root{"Canvas"};
    // Members are initialised in the order they are declared, so root must precede panel, and
    // panel must precede card. The tweener comes last and is therefore destroyed first, while the
    // elements its tweens act on still exist.
    Element& panel = root.AddChild("Panel");
    Element& card = panel.AddChild("Card");
    Tweener tweener;

    Scene() {
        panel.SetLocalPosition({100, 50});
        card.image.emplace();
        card.text.emplace();
        card.group.emplace();
    }
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(ElementTweens, EachPropertyHalfWay) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Tweener&, Element&)> start;
        // Most readers fold neighbouring properties into one number, with the tweened one counted
        // ten times, so a tween that also changed a neighbour, or changed the wrong one, gives a
        // different sum. FadeImage half way reads 0.5 * 10 + 1 + 1 = 7.
        std::function<float(const Element&)> read;
        float halfWay;
    };
    const Case cases[] = {
        {"LocalMoveX", [](Tweener& t, Element& e) { return t.LocalMoveX(e, 40, 1); },
         [](const Element& e) { return e.LocalPosition().x; }, 20},
        {"ScaleTo",
         [](Tweener& t, Element& e) {
             // The two axes go in different directions: from (1, 1), half way is (2, 0.5), read as
             // 20.5.
             return t.ScaleTo(e, {3, 0}, 1);
         },
         [](const Element& e) { return e.scale.x * 10 + e.scale.y; }, 20.5f},
        {"ScaleX", [](Tweener& t, Element& e) { return t.ScaleX(e, 0, 1); },
         [](const Element& e) { return e.scale.x * 10 + e.scale.y; }, 6},
        {"RotateTo", [](Tweener& t, Element& e) { return t.RotateTo(e, 90, 1); },
         [](const Element& e) { return e.rotation; }, 45},
        {"FadeImage", [](Tweener& t, Element& e) { return t.FadeImage(e, 0, 1); },
         [](const Element& e) { return e.image->color.a * 10 + e.text->color.a + e.group->alpha; },
         7},
        {"FadeText", [](Tweener& t, Element& e) { return t.FadeText(e, 0, 1); },
         [](const Element& e) { return e.image->color.a + e.text->color.a * 10 + e.group->alpha; },
         7},
        {"FadeGroup", [](Tweener& t, Element& e) { return t.FadeGroup(e, 0, 1); },
         [](const Element& e) { return e.image->color.a + e.text->color.a + e.group->alpha * 10; },
         7},
        {"ColorImage",
         [](Tweener& t, Element& e) {
             return t.ColorImage(e, {0, 0, 0, 0}, 1);
         },
         [](const Element& e) { return e.image->color.r + e.image->color.g + e.image->color.a; },
         1.5f},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that values left by one tween are not the start values of
        // the next.
        Scene s;
        // Linear has to be asked for: the default curve would already be at 0.75 after half the
        // time.
        c.start(s.tweener, s.card).SetEase(Ease::Linear);
        s.tweener.Advance(0.5f);
        EXPECT_NEAR(c.read(s.card), c.halfWay, 1e-4f) << c.name;
    }
}

TEST(ElementTweens, MoveToTakesTheStartWhenTheDelayEnds) {
    Scene s;
    s.tweener.MoveTo(s.card, {300, 50}, 1).SetEase(Ease::Linear).SetDelay(1);
    s.tweener.Advance(0.5f);
    s.card.SetWorldPosition({200, 50});  // moved while the tween waits
    s.tweener.Advance(0.5f);
    s.tweener.Advance(0.5f);
    // The start is world x 200, so half way to 300 is 250. Had it been taken when the tween was
    // made, at x 100, this would be 200.
    ExpectNear(s.card.WorldPosition(), {250, 50}, "half way from where it was at the start");
    s.tweener.Advance(0.5f);
    ExpectNear(s.card.WorldPosition(), {300, 50}, "at the end");
}

TEST(ElementTweens, MoveToElementFollowsTheTarget) {
    Scene s;
    Element& target = s.root.AddChild("Target");
    target.SetWorldPosition({200, 50});
    s.card.SetWorldPosition({0, 50});
    s.tweener.MoveToElement(s.card, target, 1).SetEase(Ease::Linear);
    s.tweener.Advance(0.5f);
    ExpectNear(s.card.WorldPosition(), {100, 50}, "half way");
    target.SetWorldPosition({400, 50});
    s.tweener.Advance(0.25f);
    // Only the end moves, the start stays at 0: three quarters of the way to 400 is 300. With the
    // end fixed at the old 200 it would be 150.
    ExpectNear(s.card.WorldPosition(), {300, 50}, "towards where the target is now");
}

TEST(ElementTweens, MovePathIsTheCubicBezierOfItsFourPoints) {
    // The jump of a played card: up, across and down.
    const std::array<Vec2, 4> points{Vec2{0, 0}, Vec2{0, 100}, Vec2{100, 100}, Vec2{100, 0}};
    // At 0.25 the weights of the four points are 27/64, 27/64, 9/64 and 1/64, so x is 100 * 10/64
    // = 15.625 and y is 100 * 36/64 = 56.25.
    const struct {
        float t;
        Vec2 expected;
    } cases[] = {{0, {0, 0}}, {0.25f, {15.625f, 56.25f}}, {0.5f, {50, 75}}, {1, {100, 0}}};
    for (const auto& c : cases) {
        Scene s;
        s.tweener.MovePath(s.card, points, 1).SetEase(Ease::Linear);
        // The row with t = 0 needs a step even from an Advance of no time: the card starts at
        // world (100, 50) and must be put on the first point.
        s.tweener.Advance(c.t);
        ExpectNear(s.card.WorldPosition(), c.expected, "on the path");
    }
}

TEST(ElementTweens, RepeatedHalfTurnsRestartAndEndAtTheTarget) {
    Scene s;
    int completions = 0;
    // Eight loops of 0.125 s last one second in all. The durations are sums of powers of two, so
    // the float additions are exact and the end falls on the last Advance, not a frame early or
    // late.
    s.tweener.RotateTo(s.card, 180, 0.125f).SetEase(Ease::Linear).SetLoops(8).OnComplete([&] {
        ++completions;
    });
    s.tweener.Advance(0.125f + 0.0625f);
    EXPECT_NEAR(s.card.rotation, 90, 1e-3f);  // the second half turn, from 0 again
    s.tweener.Advance(0.75f);
    EXPECT_EQ(completions, 0);
    s.tweener.Advance(0.0625f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(s.card.rotation, 180);
}

TEST(ElementTweens, KillingAnElementStopsOnlyItsTweens) {
    Scene s;
    s.tweener.ScaleX(s.card, 0, 1);
    s.tweener.FadeImage(s.card, 0, 1);
    s.tweener.ScaleX(s.panel, 0, 1);
    s.tweener.Advance(0.25f);
    const float scaleAtKill = s.card.scale.x;
    // A kill leaves the property where the last step put it, neither restored nor moved to its
    // end, so the comparison below can be exact. The panel has its own target and runs on to 0,
    // although it is the card's parent.
    s.tweener.Kill(&s.card);
    s.tweener.Advance(1);
    EXPECT_EQ(s.card.scale.x, scaleAtKill);
    EXPECT_FALSE(s.tweener.IsTweening(&s.card));
    EXPECT_EQ(s.panel.scale.x, 0);
}

TEST(ElementTweens, AMissingComponentIsLeftAlone) {
    Scene s;
    s.card.image.reset();
    s.tweener.FadeImage(s.card, 0, 1);
    s.tweener.ColorImage(s.card, {}, 1);
    // Past the end of both tweens: they must run out in the usual way with nothing to write to,
    // and not create an image.
    s.tweener.Advance(2);
    EXPECT_FALSE(s.card.image.has_value());
    EXPECT_EQ(s.tweener.Count(), 0u);
}

}  // namespace
}  // namespace tp
