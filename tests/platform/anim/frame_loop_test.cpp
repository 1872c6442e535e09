// The frame loop: the order of a frame's passes, what each sees of the others
// within one frame, the time scale, and the deadlines an idle back end sleeps to.
#include "platform/frame_loop.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tp {
namespace {

using Log = std::vector<std::string>;

TEST(FrameLoop, RunsThePassesInOrder) {
    FrameLoop loop;
    Log log;
    loop.hooks.input = [&] { log.push_back("input"); };
    loop.hooks.layout = [&] { log.push_back("layout"); };
    loop.hooks.draw = [&] { log.push_back("draw"); };
    loop.AddStep(&log, [&](float) { log.push_back("step"); });
    loop.timers.Invoke(&log, "timer", 0.5f, [&] { log.push_back("timer"); });
    auto routine = [&]() -> Routine {
        co_await WaitSeconds{0.5f};
        log.push_back("routine");
    };
    loop.routines.Start(&log, routine());
    loop.tweens.DelayedCall(&log, 0.5f, [&] { log.push_back("tween"); });
    loop.Frame(0.5f);
    EXPECT_EQ(log, (Log{"input", "step", "timer", "routine", "tween", "layout", "draw"}));
}

// At one second a timer turns a card; a routine waiting as long sees the card
// turned and starts a tween, which already moves in that frame.
TEST(FrameLoop, TimerEffectReachesTheRoutineAndItsTweenMovesTheSameFrame) {
    FrameLoop loop;
    bool turned = false, routineSawTurned = false;
    float value = -1;
    loop.timers.Invoke(&loop, "turn", 1, [&] { turned = true; });
    auto routine = [&]() -> Routine {
        co_await WaitSeconds{1};
        routineSawTurned = turned;
        loop.tweens.Value(&loop, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    };
    loop.routines.Start(&loop, routine());
    // The fourth frame reaches one second. The tween made in its routine pass is there when the
    // tween pass follows, and takes that frame's full 0.25 s.
    for (int frame = 0; frame < 4; ++frame) loop.Frame(0.25f);
    EXPECT_TRUE(routineSawTurned);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(FrameLoop, TimeScaleReachesStepsTimersRoutinesAndTweens) {
    FrameLoop loop;
    loop.timeScale = 0.5f;
    float stepDt = 0, tweenValue = 0;
    bool timerRan = false, routineResumed = false;
    loop.AddStep(&loop, [&](float dt) { stepDt = dt; });
    loop.timers.Invoke(&loop, "t", 0.75f, [&] { timerRan = true; });
    auto routine = [&]() -> Routine {
        co_await WaitSeconds{0.75f};
        routineResumed = true;
    };
    loop.routines.Start(&loop, routine());
    loop.tweens.Value(&loop, 0, 1, 1, [&](float v) { tweenValue = v; }).SetEase(Ease::Linear);

    loop.Frame(1);
    EXPECT_FLOAT_EQ(stepDt, 0.5f);
    EXPECT_FLOAT_EQ(tweenValue, 0.5f);
    EXPECT_FALSE(timerRan || routineResumed);
    EXPECT_DOUBLE_EQ(loop.Time(), 0.5);
    EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 1);
    EXPECT_EQ(loop.FrameCount(), 1u);
    // The deadline is on the unscaled clock, 1 + 0.25 / 0.5 = 1.5. The value tween still running
    // does not bring it forward.
    EXPECT_DOUBLE_EQ(*loop.NextDeadline(), 1.5);  // 0.25 scaled seconds away, at half speed

    loop.Frame(0.5f);
    EXPECT_TRUE(timerRan && routineResumed);

    loop.timeScale = 0;  // paused: nothing will come due
    loop.timers.Invoke(&loop, "t", 1, [] {});
    // With a scale of zero the division by the scale has no usable result, so there must be no
    // deadline at all.
    EXPECT_FALSE(loop.NextDeadline());
    loop.Frame(1);
    EXPECT_DOUBLE_EQ(loop.Time(), 0.75);
}

// Out of sight nothing moves, and the frame that measures the time away when
// the game comes back counts as none of it.
TEST(FrameLoop, NothingMovesWhileTheGameIsNotInFrontNorCatchesUpAfter) {
    FrameLoop loop;
    float stepped = 0;
    int ticks = 0;
    loop.AddStep(&loop, [&](float dt) { stepped += dt; });
    loop.timers.InvokeRepeating(&loop, "clock", 1, 1, [&] { ++ticks; });
    loop.Frame(1.5f);
    EXPECT_EQ(ticks, 1);

    loop.SetInFront(false);
    EXPECT_FALSE(loop.NextDeadline());
    for (int frame = 0; frame < 60; ++frame) loop.Frame(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(stepped, 1.5f);

    loop.SetInFront(true);
    loop.Frame(60);  // the whole minute away, measured at once
    EXPECT_EQ(ticks, 1);
    EXPECT_DOUBLE_EQ(loop.Time(), 1.5);
    loop.Frame(0.5f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(stepped, 2);
}

TEST(FrameLoop, IdleUntilTheNextDeadlineAnimatingWhileTweensOrFrameWaitsLive) {
    FrameLoop loop;
    EXPECT_FALSE(loop.IsAnimating());
    EXPECT_FALSE(loop.NextDeadline());

    loop.timers.Invoke(&loop, "hide", 2, [] {});
    loop.tweens.DelayedCall(&loop, 1.5f, [] {});
    EXPECT_FALSE(loop.IsAnimating());
    // The earlier of the timer and the delayed call. A tween that is still in its delay counts as
    // a deadline, not as animation.
    EXPECT_DOUBLE_EQ(*loop.NextDeadline(), 1.5);

    auto routine = [&]() -> Routine { co_await NextFrame{}; };
    loop.routines.Start(&loop, routine());
    // A wait for the next frame has no due time to sleep to, so it has to keep frames coming.
    EXPECT_TRUE(loop.IsAnimating());
    loop.Frame(0.1f);
    EXPECT_FALSE(loop.IsAnimating());

    loop.tweens.Value(&loop, 0, 1, 1, [](float) {});
    EXPECT_TRUE(loop.IsAnimating());
}

TEST(FrameLoop, StepsMayRemoveAndAddStepsWhileRunning) {
    FrameLoop loop;
    Log log;
    int a = 0, b = 0;
    loop.AddStep(&a, [&](float) {
        log.push_back("a");
        // The step removes itself while its own function is running, and b before its turn in the
        // same frame. The step added afterwards first runs in the next frame; otherwise "a again"
        // would be logged twice.
        loop.RemoveSteps(&a);
        loop.RemoveSteps(&b);
        loop.AddStep(&a, [&](float) { log.push_back("a again"); });
    });
    loop.AddStep(&b, [&](float) { log.push_back("b"); });
    loop.Frame(0.1f);
    loop.Frame(0.1f);
    EXPECT_EQ(log, (Log{"a", "a again"}));
}

// A negative duration would turn the clock back, and a NaN would stay in every later sum. Such
// frames still run and are counted.
TEST(FrameLoop, ABadFrameDurationCountsAsZero) {
    FrameLoop loop;
    loop.Frame(-1);
    loop.Frame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(loop.Time(), 0);
    EXPECT_EQ(loop.FrameCount(), 2u);
}

}  // namespace
}  // namespace tp
