// Timed routines: when they run and resume, and that stopping them (from
// outside, from another routine, or from themselves) ends them cleanly.
#include "platform/anim/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tp {
namespace {

using Log = std::vector<std::string>;

// The name is taken by value because the coroutine's frame keeps its parameters across the wait,
// when a temporary passed by the caller is gone. The log is only referred to and must outlive the
// routine.
Routine WaitThenLog(Log& log, std::string name, float seconds) {
    log.push_back(name + " start");
    co_await WaitSeconds{seconds};
    log.push_back(name + " end");
}

Routine FrameByFrame(Log& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back(name + " " + std::to_string(i));
        co_await NextFrame{};
    }
}

// Sets a flag when its frame is destroyed, to see that stopping frees it.
struct Sentinel {
    bool& destroyed;
    ~Sentinel() { destroyed = true; }
};

// The sentinel is destroyed both when the routine is stopped and when it ends by itself;
// reachedEnd tells the two apart.
Routine HoldSentinel(bool& destroyed, bool& reachedEnd) {
    Sentinel sentinel{destroyed};
    co_await WaitSeconds{10};
    reachedEnd = true;
}

TEST(Routines, RunAtOnceUntilTheFirstWaitThenResumeWhenDue) {
    Routines routines;
    Log log;
    const RoutineId id = routines.Start(&log, WaitThenLog(log, "deal", 0.5f));
    EXPECT_EQ(log, Log{"deal start"});
    EXPECT_TRUE(routines.IsRunning(id));
    EXPECT_DOUBLE_EQ(*routines.NextWake(), 0.5);
    // Resume takes the current time and the frame number, not a step: 0.25 is short of the wake
    // time 0.5.
    routines.Resume(0.25, 1);
    EXPECT_EQ(log.size(), 1u);
    routines.Resume(0.5, 2);
    EXPECT_EQ(log, (Log{"deal start", "deal end"}));
    EXPECT_FALSE(routines.IsRunning(id));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST(Routines, NextFrameResumesInTheFollowingFrameOnly) {
    Routines routines;
    Log log;
    // Sets the current frame to 1 before the start, so that the first Resume below is for the
    // frame the routine started in.
    routines.SetClock(0, 1);
    routines.Start(&log, FrameByFrame(log, "card", 3));
    EXPECT_TRUE(routines.WaitsForFrame());
    routines.Resume(0, 1);  // the frame it started in
    EXPECT_EQ(log, Log{"card 0"});
    routines.Resume(0, 2);
    routines.Resume(0, 2);  // the same frame again
    routines.Resume(0, 3);
    EXPECT_EQ(log, (Log{"card 0", "card 1", "card 2"}));
}

TEST(Routines, ResumeOncePerPassEvenWhenAWaitIsZero) {
    Routines routines;
    int iterations = 0;
    // The counter is a parameter and not a capture, so the coroutine's frame holds the reference
    // itself and does not depend on the lambda object.
    auto spin = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await WaitSeconds{0};
        }
    };
    routines.Start(&iterations, spin(iterations));
    routines.Resume(0, 1);
    routines.Resume(0, 2);
    // One run at the start and one in each pass. If a zero wait were due again within the same
    // pass, Resume would not return.
    EXPECT_EQ(iterations, 3);
    routines.StopAll(&iterations);
}

TEST(Routines, StopDestroysTheFrameAndStopAllIsPerOwner) {
    Routines routines;
    int a = 0, b = 0;
    bool destroyedA = false, destroyedB = false, endedA = false, endedB = false;
    const RoutineId idA = routines.Start(&a, HoldSentinel(destroyedA, endedA));
    const RoutineId idB = routines.Start(&b, HoldSentinel(destroyedB, endedB));
    routines.StopAll(&a);
    EXPECT_TRUE(destroyedA);
    EXPECT_FALSE(destroyedB);
    EXPECT_FALSE(routines.IsRunning(idA));
    EXPECT_TRUE(routines.IsRunning(idB));
    routines.Stop(idB);
    EXPECT_TRUE(destroyedB);
    // Far past the ten seconds both were waiting for, so a routine left in the schedule would
    // reach its end here.
    routines.Resume(100, 1);
    EXPECT_FALSE(endedA || endedB);
    routines.Stop(idB);  // twice, and an id never given: nothing happens
    routines.Stop(12345);
}

TEST(Routines, StoppingFromInsideRoutinesIsSafe) {
    Routines routines;
    Log log;
    RoutineId self = 0, victim = 0;
    bool victimDestroyed = false, victimEnded = false;

    // Both ids are captured by reference and filled in after Start returns. That is in time,
    // because the body reads them only after its first wait.
    auto stopper = [&]() -> Routine {
        co_await WaitSeconds{1};
        routines.Stop(victim);  // due in this same pass, after us
        log.push_back("stopped victim");
        // A coroutine may be destroyed only while it is suspended, so a stop from inside cannot
        // free the frame at once.
        routines.Stop(self);  // runs on to its next wait, and ends there
        log.push_back("after stopping itself");
        co_await NextFrame{};
        log.push_back("never");
    };
    self = routines.Start(&log, stopper());
    victim = routines.Start(&log, HoldSentinel(victimDestroyed, victimEnded));
    // At 10 both are due, the stopper since 1 and the victim just now, so the stop has to take
    // effect on a routine this pass was about to resume.
    routines.Resume(10, 1);
    routines.Resume(11, 2);
    EXPECT_EQ(log, (Log{"stopped victim", "after stopping itself"}));
    EXPECT_TRUE(victimDestroyed);
    EXPECT_FALSE(victimEnded);
    EXPECT_EQ(routines.Count(), 0u);
}

TEST(Routines, AChildStartedDuringAPassWaitsForTheNextOneAndMayStopItsParent) {
    Routines routines;
    Log log;
    RoutineId parent = 0;
    auto child = [&]() -> Routine {
        log.push_back("child starts");
        routines.Stop(parent);  // the parent is running: it ends at its next wait
        co_await WaitSeconds{0};
        log.push_back("child resumes");
    };
    auto parentBody = [&]() -> Routine {
        co_await NextFrame{};
        // Start runs the child up to its first wait before it returns, so the child logs first,
        // and its stop arrives while the parent is in the middle of its body.
        routines.Start(&log, child());
        log.push_back("parent goes on");
        co_await NextFrame{};
        log.push_back("never");
    };
    parent = routines.Start(&log, parentBody());
    // The child's zero wait is already due in this pass, yet the child is left for the next one.
    routines.Resume(0, 1);
    EXPECT_EQ(log, (Log{"child starts", "parent goes on"}));
    routines.Resume(0, 2);
    EXPECT_EQ(log, (Log{"child starts", "parent goes on", "child resumes"}));
    EXPECT_FALSE(routines.IsRunning(parent));
}

TEST(Routines, DestroyingTheSchedulerDestroysWaitingRoutines) {
    // The flags are declared outside the block because the sentinel writes to them while the
    // scheduler is being destroyed.
    bool destroyed = false, ended = false;
    {
        Routines routines;
        routines.Start(nullptr, HoldSentinel(destroyed, ended));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ended);

    // The routine is suspended before its body begins, so no sentinel has been made and dropping
    // it leaves the flag unset.
    bool neverStarted = false;
    { Routine unused = HoldSentinel(neverStarted, ended); }
    EXPECT_FALSE(neverStarted);  // a routine runs nothing until started
}

}  // namespace
}  // namespace tp
