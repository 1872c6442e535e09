// Named timers: the order of due calls within one Advance, catching up missed
// repeats, and cancellation by owner and name, from callbacks too.
#include "platform/anim/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tp {
namespace {

// Named callbacks are scheduled, the clock is moved by hand, and the words they leave in a log
// show which ran and in what order. Advance takes the time to go to, not a step. An owner is only
// an address, which together with a name picks out the timers to cancel or ask about. The
// functions made for the log keep a pointer to it, so it must stay in place while they can still
// be called.
struct Log {
    std::vector<std::string> calls;
    std::function<void()> Add(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST(Timers, DueCallsRunInDueOrderTiesInCreationOrder) {
    Timers timers;
    Log log;
    int a = 0, b = 0;
    timers.Invoke(&a, "late", 0.5f, log.Add("late"));
    timers.Invoke(&a, "early", 0.25f, log.Add("early"));
    timers.Invoke(&b, "late too", 0.5f, log.Add("late too"));
    timers.Invoke(&b, "not yet", 1.5f, log.Add("not yet"));
    timers.Advance(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"early", "late", "late too"}));
    // The due time is absolute, and the timer beyond the Advance is the only one left.
    EXPECT_DOUBLE_EQ(*timers.NextDue(), 1.5);
}

TEST(Timers, RepeatingTimerCatchesUpOneCallPerDueTime) {
    Timers timers;
    Log log;
    timers.InvokeRepeating(&log, "tick", 0.25f, 0.5f, log.Add("tick"));
    timers.Invoke(&log, "once", 0.5f, log.Add("once"));
    timers.Advance(1.3);  // ticks due at 0.25, 0.75 and 1.25
    EXPECT_EQ(log.calls, (std::vector<std::string>{"tick", "once", "tick", "tick"}));
    timers.Advance(1.5);
    EXPECT_EQ(log.calls.size(), 4u);
    // The next tick is due at 1.75, counted from the previous due time 1.25. Counted from the late
    // Advance at 1.3 it would be 1.8 and missed here.
    timers.Advance(1.75);
    EXPECT_EQ(log.calls.size(), 5u);
}

TEST(Timers, DelaysCountFromTheCurrentTime) {
    Timers timers;
    int calls = 0;
    timers.SetNow(10);
    timers.Invoke(&calls, "x", 1, [&] { ++calls; });
    timers.Advance(10.5);
    EXPECT_EQ(calls, 0);
    timers.Advance(11);
    EXPECT_EQ(calls, 1);
}

TEST(Timers, CancelByNameAndByOwner) {
    Timers timers;
    Log log;
    int a = 0, b = 0;
    timers.Invoke(&a, "hide", 1, log.Add("a hide"));
    // Its first call is due at once, so it would show in the log if the cancel by owner missed it.
    timers.InvokeRepeating(&a, "blink", 0, 0.5f, log.Add("a blink"));
    timers.Invoke(&b, "hide", 1, log.Add("b hide"));
    timers.Cancel(&a, "hide");
    EXPECT_FALSE(timers.IsInvoking(&a, "hide"));
    EXPECT_TRUE(timers.IsInvoking(&a, "blink"));
    EXPECT_TRUE(timers.IsInvoking(&b, "hide"));
    timers.Cancel(&a);
    EXPECT_FALSE(timers.IsInvoking(&a));
    timers.Advance(2);
    EXPECT_EQ(log.calls, std::vector<std::string>{"b hide"});
    EXPECT_EQ(timers.Count(), 0u);
}

TEST(Timers, CancellingFromInsideACallbackIsSafe) {
    Timers timers;
    Log log;
    int owner = 0;
    timers.InvokeRepeating(&owner, "tick", 0.25f, 0.25f, [&] {
        log.calls.push_back("tick");
        timers.Cancel(&owner);  // itself and the call due after it
    });
    timers.Invoke(&owner, "later", 0.5f, log.Add("later"));
    // Four ticks and the later call fall within this one Advance; the first tick must stop all
    // that follow.
    timers.Advance(1);
    timers.Advance(2);
    EXPECT_EQ(log.calls, std::vector<std::string>{"tick"});
    EXPECT_EQ(timers.Count(), 0u);
}

TEST(Timers, CallsMadeByACallbackWaitForTheNextAdvance) {
    Timers timers;
    Log log;
    timers.Invoke(&log, "first", 0, [&] {
        log.calls.push_back("first");
        timers.Invoke(&log, "again", 0, log.Add("again"));
    });
    // An interval of zero would call forever within one Advance.
    timers.InvokeRepeating(&log, "spin", 0, 0, log.Add("spin"));
    timers.Advance(0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "spin"}));
    timers.Advance(0);
    // Both are due at 0 in the second Advance, and spin goes first because it was created before
    // the first callback added the other.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "spin", "spin", "again"}));
}

}  // namespace
}  // namespace tp
