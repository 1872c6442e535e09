// The tween engine on plain values: easing, delays, loops, the order of steps
// and completions within one Advance, and cancellation from anywhere.
#include "platform/anim/tweener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tp {
namespace {

// A value tween whose every step is recorded.
struct Recorded {
    std::vector<float> steps;
    int completions = 0;

    TweenHandle Start(Tweener& tweener, const void* owner, float from, float to, float duration) {
        return tweener.Value(owner, from, to, duration, [this](float v) { steps.push_back(v); })
            .OnComplete([this] { ++completions; });
    }
    float Last() const { return steps.empty() ? -1.0f : steps.back(); }
};

TEST(Tweener, EasesTheValueAndDefaultsToOutQuad) {
    Tweener tweener;
    Recorded linear, byDefault;
    linear.Start(tweener, &linear, 0, 10, 1).SetEase(Ease::Linear);
    byDefault.Start(tweener, &byDefault, 0, 10, 1);
    tweener.Advance(0.25f);
    EXPECT_FLOAT_EQ(linear.Last(), 2.5f);
    tweener.Advance(0.25f);
    EXPECT_FLOAT_EQ(byDefault.Last(), 7.5f);
    tweener.Advance(0.5f);
    EXPECT_FLOAT_EQ(linear.Last(), 10);
    EXPECT_EQ(linear.completions, 1);
    EXPECT_EQ(tweener.Count(), 0u);
}

// Each row: the dt of one Advance, then the value and the number of completions
// after it.
struct Frame {
    float dt;
    float value;
    int completions;
};

void Play(Tweener& tweener, const Recorded& r, const std::vector<Frame>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        tweener.Advance(frames[i].dt);
        EXPECT_FLOAT_EQ(r.Last(), frames[i].value) << "frame " << i;
        EXPECT_EQ(r.completions, frames[i].completions) << "frame " << i;
    }
}

TEST(Tweener, DelayThenLeftoverTimeCountsIntoTheTween) {
    Tweener tweener;
    Recorded r;
    r.Start(tweener, &r, 0, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Play(tweener, r, {{0.25f, -1, 0}, {0.5f, 0.25f, 0}, {0.75f, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(r.steps.size(), 2u);  // nothing steps while delayed, nothing after the end
}

TEST(Tweener, LoopsRestartFromTheStartAndCompleteOnce) {
    Tweener tweener;
    Recorded r;
    r.Start(tweener, &r, 0, 1, 1).SetEase(Ease::Linear).SetLoops(3);
    Play(tweener, r,
         {{0.5f, 0.5f, 0}, {1, 0.5f, 0}, {0.75f, 0.25f, 0}, {0.5f, 0.75f, 0}, {0.25f, 1, 1}});
}

TEST(Tweener, InfiniteLoopsNeverComplete) {
    Tweener tweener;
    Recorded r;
    r.Start(tweener, &r, 0, 1, 0.1f).SetLoops(-1);
    for (int i = 0; i < 100; ++i) tweener.Advance(0.07f);
    EXPECT_EQ(r.completions, 0);
    EXPECT_TRUE(tweener.IsTweening(&r));
}

TEST(Tweener, ZeroDurationFinishesOnTheFirstStep) {
    Tweener tweener;
    Recorded r;
    r.Start(tweener, &r, 3, 7, 0);
    tweener.Advance(0);
    EXPECT_EQ(r.steps, std::vector<float>{7});
    EXPECT_EQ(r.completions, 1);
}

TEST(Tweener, DelayedCallRunsOnceAfterItsDelay) {
    Tweener tweener;
    int calls = 0;
    tweener.DelayedCall(&calls, 1, [&] { ++calls; });
    EXPECT_FALSE(tweener.IsAnimating());  // only waiting: a back end may sleep
    EXPECT_FLOAT_EQ(*tweener.SecondsUntilNextStart(), 1);
    tweener.Advance(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(*tweener.SecondsUntilNextStart(), 0.5f);
    tweener.Advance(0.5f);
    tweener.Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tweener.SecondsUntilNextStart());
}

TEST(Tweener, StepsInCreationOrderEachCompletionRightAfterItsTween) {
    Tweener tweener;
    std::vector<std::string> log;
    auto add = [&](const std::string& name, float duration) {
        tweener.Value(nullptr, 0, 1, duration, [&log, name](float) { log.push_back(name); })
            .OnComplete([&log, name] { log.push_back(name + " done"); });
    };
    add("a", 0.5f);
    add("b", 1);
    add("c", 0.5f);
    tweener.Advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "b", "c", "c done"}));
}

// The shake of a card: three value tweens, each started by the previous one's
// completion. A tween made during an Advance takes its first step at the next.
TEST(Tweener, SequenceByCompletionsStartsEachPartOnTheNextAdvance) {
    Tweener tweener;
    int frame = 0;
    std::vector<std::pair<int, float>> rotation;  // the frame of each step, and its value
    auto onStep = [&](float v) { rotation.emplace_back(frame, v); };
    tweener.Value(&rotation, 0, 15, 0.02f, onStep).SetEase(Ease::Linear).OnComplete([&] {
        tweener.Value(&rotation, 15, -15, 0.04f, onStep).SetEase(Ease::Linear).OnComplete([&] {
            tweener.Value(&rotation, -15, 0, 0.02f, onStep).SetEase(Ease::Linear);
        });
    });
    for (frame = 0; frame < 5; ++frame) tweener.Advance(0.02f);
    const std::vector<std::pair<int, float>> expected{{0, 15}, {1, 0}, {2, -15}, {3, 0}};
    EXPECT_EQ(rotation, expected);
    EXPECT_FALSE(tweener.IsTweening(&rotation));
}

TEST(Tweener, KillByTargetCancelsWithoutCompletingAndReleasesCallbacks) {
    Tweener tweener;
    int a = 0, b = 0;
    Recorded ra1, ra2, rb;
    auto held = std::make_shared<int>(0);
    ra1.Start(tweener, &a, 0, 1, 1).OnUpdate([held] {});
    ra2.Start(tweener, &a, 0, 1, 1).SetDelay(2);
    rb.Start(tweener, &b, 0, 1, 1);
    tweener.Advance(0.5f);
    tweener.Kill(&a);
    EXPECT_EQ(held.use_count(), 1);  // the killed tween's closures are gone
    EXPECT_FALSE(tweener.IsTweening(&a));
    EXPECT_TRUE(tweener.IsTweening(&b));
    EXPECT_EQ(tweener.Count(), 1u);
    tweener.Advance(5);
    EXPECT_EQ(ra1.steps.size(), 1u);
    EXPECT_TRUE(ra2.steps.empty());
    EXPECT_EQ(ra1.completions + ra2.completions, 0);
    EXPECT_EQ(rb.completions, 1);
}

TEST(Tweener, KillingFromInsideCallbacksIsSafe) {
    Tweener tweener;
    int owner = 0;
    Recorded self, later, other;
    TweenId laterId = 0;
    // A completion that kills itself, a later tween by id and a whole target.
    self.Start(tweener, &owner, 0, 1, 0.5f).OnComplete([&] {
        ++self.completions;
        tweener.Kill(&owner);
        tweener.Kill(laterId);
        tweener.Kill(&other);
    });
    laterId = later.Start(tweener, &later, 0, 1, 1).Id();
    other.Start(tweener, &other, 0, 1, 1);
    tweener.Advance(0.5f);
    tweener.Advance(1);
    EXPECT_EQ(self.completions, 1);
    EXPECT_TRUE(later.steps.empty());
    EXPECT_TRUE(other.steps.empty());
    EXPECT_EQ(tweener.Count(), 0u);

    // A kill from an update on the last step cancels the completion.
    Recorded killed;
    TweenId id = 0;
    id = killed.Start(tweener, &killed, 0, 1, 0.5f)
             .OnUpdate([&] {
                 if (killed.Last() == 1) tweener.Kill(id);
             })
             .Id();
    tweener.Advance(0.25f);
    tweener.Advance(0.25f);
    EXPECT_EQ(killed.steps.size(), 2u);
    EXPECT_EQ(killed.completions, 0);
    EXPECT_FALSE(tweener.IsTweening(id));
}

TEST(Tweener, HandleOfAFinishedTweenDoesNothing) {
    Tweener tweener;
    Recorded r;
    TweenHandle handle = r.Start(tweener, &r, 0, 1, 0);
    tweener.Advance(0);
    handle.SetDelay(1).SetLoops(5).OnComplete([] { FAIL(); });
    tweener.Advance(1);
    EXPECT_EQ(r.completions, 1);
}

}  // namespace
}  // namespace tp
