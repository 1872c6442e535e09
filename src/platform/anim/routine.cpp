// The routine scheduler. Routines can start and stop each other (and
// themselves) while one of them runs, so entries are only marked while any call
// is under way and swept when the outermost call returns.
#include "platform/anim/routine.h"

#include <algorithm>
#include <utility>

namespace tp {

// ---- routine ----------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() {
    return std::exchange(m_handle, nullptr);
}

co::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    const double seconds = wait.seconds > 0 ? wait.seconds : 0;  // NaN too
    this->wait = Wait::Seconds;
    resumeAt = routines->m_now + seconds;
    suspendedPass = routines->m_pass;
    return {};
}

co::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    suspendedFrame = routines->m_frame;
    suspendedPass = routines->m_pass;
    return {};
}

// ---- scheduler --------------------------------------------------------------------

using Wait = Routine::promise_type::Wait;

struct Routines::Entry {
    RoutineId id = 0;
    const void* owner = nullptr;
    Routine::Handle handle;  // null once destroyed
    bool running = false;    // on the call stack right now
    bool stopped = false;

    bool Live() const { return handle && !stopped; }
};

// Held by every call that may run routine code: while any is under way, entries
// stay in place and are only marked dead.
class Routines::Busy {
public:
    explicit Busy(Routines& routines) : m_routines(routines) { ++m_routines.m_busy; }
    ~Busy() {
        if (--m_routines.m_busy == 0) m_routines.RemoveDead();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Routines& m_routines;
};

Routines::Routines() = default;

Routines::~Routines() {
    ++m_busy;  // a routine's locals may call back in while being destroyed
    for (std::size_t i = 0; i < m_entries.size(); ++i) Destroy(*m_entries[i]);
}

RoutineId Routines::Start(const void* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    Busy busy(*this);
    handle.promise().routines = this;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->owner = owner;
    entry->handle = handle;
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    Run(started);
    return started.id;
}

void Routines::Stop(RoutineId id) {
    Busy busy(*this);
    Entry* entry = Find(id);
    if (!entry || !entry->Live()) return;
    entry->stopped = true;
    // A running routine cannot be destroyed under its own feet; Run destroys it
    // when it next suspends.
    if (!entry->running) Destroy(*entry);
}

void Routines::StopAll(const void* owner) {
    Busy busy(*this);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.owner != owner || !entry.Live()) continue;
        entry.stopped = true;
        if (!entry.running) Destroy(entry);
    }
}

bool Routines::IsRunning(RoutineId id) const {
    const Entry* entry = Find(id);
    return entry && entry->Live();
}

void Routines::SetClock(double now, std::uint64_t frame) {
    m_now = std::max(m_now, now);
    m_frame = std::max(m_frame, frame);
}

void Routines::Resume(double now, std::uint64_t frame) {
    if (m_resuming) return;  // a routine resuming the others would resume itself
    Busy busy(*this);
    SetClock(now, frame);
    ++m_pass;
    m_resuming = true;
    // Routines started during the pass are appended; their waits carry this
    // pass's number and are passed over.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (!entry.Live() || entry.running) continue;
        const auto& promise = entry.handle.promise();
        if (promise.suspendedPass >= m_pass) continue;
        const bool due = (promise.wait == Wait::Seconds && m_now >= promise.resumeAt) ||
                         (promise.wait == Wait::Frame && m_frame > promise.suspendedFrame);
        if (due) Run(entry);
    }
    m_resuming = false;
}

void Routines::Run(Entry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.stopped) Destroy(entry);
}

void Routines::Destroy(Entry& entry) {
    // Cleared first: the frame's locals may call Stop or Start as they go.
    Routine::Handle handle = std::exchange(entry.handle, nullptr);
    entry.stopped = true;
    if (handle) handle.destroy();
}

Routines::Entry* Routines::Find(RoutineId id) const {
    const auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), id,
                         [](const auto& entry, RoutineId key) { return entry->id < key; });
    return it != m_entries.end() && (*it)->id == id ? it->get() : nullptr;
}

void Routines::RemoveDead() {
    std::erase_if(m_entries, [](const auto& entry) { return !entry->handle; });
}

std::optional<double> Routines::NextWake() const {
    std::optional<double> soonest;
    for (const auto& entry : m_entries) {
        if (!entry->Live()) continue;
        const auto& promise = entry->handle.promise();
        if (promise.wait == Wait::Seconds && (!soonest || promise.resumeAt < *soonest))
            soonest = promise.resumeAt;
    }
    return soonest;
}

bool Routines::WaitsForFrame() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const auto& entry) {
        return entry->Live() && entry->handle.promise().wait == Wait::Frame;
    });
}

std::size_t Routines::Count() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const auto& entry) { return entry->Live(); }));
}

}  // namespace tp
