// Named timers: a small list scanned for the soonest due call. Screens have a
// handful of timers, so a scan is cheaper than keeping a heap in step with
// cancellations.
#include "platform/anim/timers.h"

#include <algorithm>
#include <utility>

namespace tp {

struct Timers::Timer {
    const void* owner = nullptr;
    std::string name;
    double due = 0;
    std::optional<float> interval;  // set for a repeating timer
    std::function<void()> callback;
    // The first Advance that may run it: a timer made or rescheduled during an
    // Advance without moving forward in time waits for the next one.
    std::uint64_t eligibleFrom = 0;
    bool cancelled = false;
};

namespace {

float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0;
}  // NaN too

}  // namespace

Timers::Timers() = default;
Timers::~Timers() = default;

void Timers::Invoke(const void* owner, std::string name, float delay,
                    std::function<void()> callback) {
    Add(owner, std::move(name), delay, std::nullopt, std::move(callback));
}

void Timers::InvokeRepeating(const void* owner, std::string name, float delay, float interval,
                             std::function<void()> callback) {
    Add(owner, std::move(name), delay, NonNegative(interval), std::move(callback));
}

void Timers::Add(const void* owner, std::string name, float delay, std::optional<float> interval,
                 std::function<void()> callback) {
    auto timer = std::make_unique<Timer>();
    timer->owner = owner;
    timer->name = std::move(name);
    timer->due = m_now + NonNegative(delay);
    timer->interval = interval;
    timer->callback = std::move(callback);
    timer->eligibleFrom = m_advancing ? m_advanceCount + 1 : m_advanceCount;
    m_timers.push_back(std::move(timer));
}

void Timers::Cancel(const void* owner) {
    for (auto& timer : m_timers)
        if (timer->owner == owner) timer->cancelled = true;
    if (!m_advancing) RemoveDead();
}

void Timers::Cancel(const void* owner, const std::string& name) {
    for (auto& timer : m_timers)
        if (timer->owner == owner && timer->name == name) timer->cancelled = true;
    if (!m_advancing) RemoveDead();
}

void Timers::CancelAll() {
    for (auto& timer : m_timers) timer->cancelled = true;
    if (!m_advancing) RemoveDead();
}

bool Timers::IsInvoking(const void* owner, const std::string& name) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& timer) {
        return !timer->cancelled && timer->owner == owner && timer->name == name;
    });
}

bool Timers::IsInvoking(const void* owner) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& timer) {
        return !timer->cancelled && timer->owner == owner;
    });
}

void Timers::SetNow(double now) {
    m_now = std::max(m_now, now);
}

Timers::Timer* Timers::NextDueBy(double now) const {
    Timer* next = nullptr;
    for (const auto& timer : m_timers) {
        // Strictly earlier wins, so equal due times keep creation order.
        if (!timer->cancelled && timer->eligibleFrom <= m_advanceCount && timer->due <= now &&
            (!next || timer->due < next->due))
            next = timer.get();
    }
    return next;
}

void Timers::Advance(double now) {
    if (m_advancing) return;
    SetNow(now);
    ++m_advanceCount;
    m_advancing = true;
    while (Timer* timer = NextDueBy(m_now)) {
        if (timer->interval) {
            // An interval too small to move the due time on would call forever:
            // such a timer gets one call per Advance.
            const double next = timer->due + *timer->interval;
            if (next <= timer->due) timer->eligibleFrom = m_advanceCount + 1;
            timer->due = next;
        } else {
            timer->cancelled = true;  // a one-shot call is spent before it runs
        }
        // The callback may cancel its own timer; the timer stays allocated until
        // RemoveDead, so running it in place is safe.
        timer->callback();
    }
    m_advancing = false;
    RemoveDead();
}

std::optional<double> Timers::NextDue() const {
    std::optional<double> soonest;
    for (const auto& timer : m_timers)
        if (!timer->cancelled && (!soonest || timer->due < *soonest)) soonest = timer->due;
    return soonest;
}

std::size_t Timers::Count() const {
    return static_cast<std::size_t>(std::count_if(
        m_timers.begin(), m_timers.end(), [](const auto& timer) { return !timer->cancelled; }));
}

void Timers::RemoveDead() {
    std::erase_if(m_timers, [](const auto& timer) { return timer->cancelled; });
}

}  // namespace tp
