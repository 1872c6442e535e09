// Timed routines: functions that run over several frames, written as C++20
// coroutines. A routine returns Routine, waits with `co_await WaitSeconds{0.6f}`
// or `co_await NextFrame{}`, and is run by a Routines scheduler:
//
//     Routine PlayGameController::StartShackle() {
//         co_await WaitSeconds{0.6f};
//         ...
//     }
//     routines.Start(this, StartShackle());
//
// Lifetime: a routine that is a member function (or captures references) uses
// its object at every resumption, so it must not outlive it. An owner stops its
// routines (StopAll(this)) before it goes away; stopping destroys the routine's
// frame and so its locals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/coroutine.h"

namespace tp {

class Routines;

using RoutineId = std::uint64_t;  // never 0

// Resumes once the time has moved on by this many (scaled) seconds.
struct WaitSeconds {
    float seconds = 0;
};

// Resumes in the next frame.
struct NextFrame {};

// The return type of a routine: owns the coroutine until Routines::Start takes
// it. A routine does not run until it is started.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    friend class Routines;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle Release();

    Handle m_handle;
};

struct Routine::promise_type {
    enum class Wait { None, Seconds, Frame };

    Routines* routines = nullptr;  // set by Start
    Wait wait = Wait::None;
    double resumeAt = 0;               // for Seconds
    std::uint64_t suspendedFrame = 0;  // for Frame
    std::uint64_t suspendedPass = 0;   // a routine resumes at most once a pass

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    // The frame stays until the scheduler destroys it, so it can tell finished
    // from suspended.
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Exceptions are off in some builds; one escaping a routine is a bug.
    void unhandled_exception() { std::terminate(); }

    // Only the scheduler's waits can be awaited: anything else would suspend
    // a routine that nothing resumes.
    co::suspend_always await_transform(WaitSeconds wait);
    co::suspend_always await_transform(NextFrame wait);
};

// Runs routines: each resumes when its wait is over, in the order they were
// started.
class Routines {
public:
    Routines();
    ~Routines();  // destroys every routine's frame
    // Routines point at their scheduler.
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs the routine at once until its first wait, and then keeps it. Returns 0
    // for an empty Routine. The owner is whoever StopAll should stop it for.
    RoutineId Start(const void* owner, Routine routine);
    // Ends a routine without running any more of it; its frame is destroyed. A
    // routine that stops itself runs on to its next wait, where it ends. Safe
    // from inside any routine.
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    // Started, not finished and not stopped.
    bool IsRunning(RoutineId id) const;

    // The time and frame number that waits count from. Resume sets them too; the
    // frame loop sets them at the start of a frame so that routines started
    // before Resume count from this frame.
    void SetClock(double now, std::uint64_t frame);
    double Now() const { return m_now; }
    std::uint64_t Frame() const { return m_frame; }

    // Sets the clock and resumes every routine whose wait is over: WaitSeconds
    // once now >= its end, NextFrame in any later frame. A routine resumes at
    // most once per call; routines started meanwhile wait for the next call.
    void Resume(double now, std::uint64_t frame);

    // For a back end that sleeps: the soonest end of a WaitSeconds, and whether a
    // routine waits for the next frame.
    std::optional<double> NextWake() const;
    bool WaitsForFrame() const;
    std::size_t Count() const;  // live routines

private:
    friend struct Routine::promise_type;
    struct Entry;
    class Busy;

    Entry* Find(RoutineId id) const;
    void Run(Entry& entry);
    void Destroy(Entry& entry);
    void RemoveDead();

    std::vector<std::unique_ptr<Entry>> m_entries;  // in start order, so by id
    RoutineId m_nextId = 1;
    double m_now = 0;
    std::uint64_t m_frame = 0;
    std::uint64_t m_pass = 0;
    int m_busy = 0;  // nesting of calls that hold entry pointers
    bool m_resuming = false;
};

}  // namespace tp
