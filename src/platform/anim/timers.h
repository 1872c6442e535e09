// Named timers per owner: a call after a delay, or a call repeated at an
// interval, each known by its owner and a name so that a controller can ask
// whether one is pending and cancel one or all of its own.
//
// Time is pushed in: the frame loop sets the current time before anything of
// the frame runs (SetNow) and runs the due calls with Advance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tp {

class Timers {
public:
    Timers();
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Calls `callback` once, `delay` seconds from now. An owner may have several
    // calls of the same name pending.
    void Invoke(const void* owner, std::string name, float delay, std::function<void()> callback);
    // Calls `callback` `delay` seconds from now, then every `interval` seconds
    // until cancelled. An interval of zero or less calls once per Advance.
    void InvokeRepeating(const void* owner, std::string name, float delay, float interval,
                         std::function<void()> callback);

    // Safe at any time, from inside a callback too.
    void Cancel(const void* owner);
    void Cancel(const void* owner, const std::string& name);
    void CancelAll();
    bool IsInvoking(const void* owner, const std::string& name) const;
    bool IsInvoking(const void* owner) const;

    // The time that new delays count from; it never goes backwards.
    void SetNow(double now);
    double Now() const { return m_now; }

    // Sets the time and runs every call due by then, in due-time order (ties in
    // creation order). A repeating timer that fell behind is called once per
    // due time it missed. Calls created by these callbacks wait for the next
    // Advance even when already due.
    void Advance(double now);

    // The soonest due time of a pending call, for a back end that sleeps.
    std::optional<double> NextDue() const;
    std::size_t Count() const;  // pending calls

private:
    struct Timer;

    void Add(const void* owner, std::string name, float delay, std::optional<float> interval,
             std::function<void()> callback);
    Timer* NextDueBy(double now) const;
    void RemoveDead();

    std::vector<std::unique_ptr<Timer>> m_timers;  // in creation order
    double m_now = 0;
    std::uint64_t m_advanceCount = 0;
    bool m_advancing = false;
};

}  // namespace tp
