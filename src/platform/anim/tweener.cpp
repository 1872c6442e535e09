// The tween engine: stepping, loops, delays, completions and cancellation. The
// element tweens built on it live in element_tweens.cpp.
#include "platform/anim/tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tp {

// Animates values by turning elapsed time into eased progress and handing it to a function stored
// per tween. Creation appends a Tween, and the returned handle configures it by id. Advance then
// walks the list and Step takes each live one through its delay, start, loops and completion.
// Finishing or killing only sets a flag; dead entries are erased once no Advance is running,
// because callbacks may create or kill tweens in the middle of the walk.
struct Tweener::Tween {
    TweenId id = 0;
    const void* target = nullptr;
    float duration = 0;
    Start start;                       // released once the tween has started
    std::function<void(float)> apply;  // empty for delayed calls
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    Ease ease = Ease::Default;
    float delayLeft = 0;
    int loops = 1;  // negative: forever
    int loopsDone = 0;
    float elapsed = 0;  // within the current loop
    bool started = false;
    bool finished = false;
    bool killed = false;

    bool Live() const { return !finished && !killed; }
};

// ---- handle -----------------------------------------------------------------------

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The handle keeps an id, not a pointer, so each setter looks the tween up again and a tween
    // that is over is simply not found. The tweener itself must outlive any use of the handle.
    if (auto* tween = m_tweener ? m_tweener->Find(m_id) : nullptr) tween->ease = ease;
    return *this;
}

// Replaces what is left of the delay rather than adding to it; NaN counts as 0.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    auto* tween = m_tweener ? m_tweener->Find(m_id) : nullptr;
    if (tween && !tween->started) tween->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

// Loops already counted weigh against the new count: with 3 done, a count of 2 ends the tween when
// its current loop does. Loops run while repeating forever were not counted.
TweenHandle& TweenHandle::SetLoops(int count) {
    if (auto* tween = m_tweener ? m_tweener->Find(m_id) : nullptr)
        tween->loops = count == 0 ? 1 : count;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* tween = m_tweener ? m_tweener->Find(m_id) : nullptr)
        tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* tween = m_tweener ? m_tweener->Find(m_id) : nullptr)
        tween->onUpdate = std::move(callback);
    return *this;
}

// ---- tweener ----------------------------------------------------------------------

Tweener::Tweener() = default;
Tweener::~Tweener() = default;

TweenHandle Tweener::Add(const void* target, float duration, Start start) {
    auto tween = std::make_unique<Tween>();
    // Ids rise in the order of appending, which keeps m_tweens sorted for the binary search in
    // Find.
    tween->id = m_nextId++;
    tween->target = target;
    tween->duration = duration > 0 ? duration : 0;  // NaN and negatives: at once
    tween->start = std::move(start);
    const TweenId id = tween->id;
    m_tweens.push_back(std::move(tween));
    return TweenHandle(this, id);
}

Tweener::Tween* Tweener::Find(TweenId id) const {
    const auto it =
        std::lower_bound(m_tweens.begin(), m_tweens.end(), id,
                         [](const auto& tween, TweenId key) { return tween->id < key; });
    if (it == m_tweens.end() || (*it)->id != id || !(*it)->Live()) return nullptr;
    return it->get();
}

TweenHandle Tweener::Value(const void* owner, float from, float to, float duration,
                           std::function<void(float)> onStep) {
    return Add(owner, duration, [from, to, onStep = std::move(onStep)]() {
        return std::function<void(float)>(
            [from, to, onStep](float eased) { onStep(from + (to - from) * eased); });
    });
}

// With a duration of 0 the first step past the delay is also the last. The callback sits in the
// completion slot, so OnComplete on the returned handle would replace it.
TweenHandle Tweener::DelayedCall(const void* owner, float delay, std::function<void()> callback) {
    return Add(owner, 0, nullptr).SetDelay(delay).OnComplete(std::move(callback));
}

void Tweener::Kill(const void* target) {
    for (auto& tween : m_tweens)
        if (tween->target == target) tween->killed = true;
    // Erasing during Advance would shift the indices it walks and free the tween whose callback is
    // running.
    if (!m_advancing) RemoveDead();
}

void Tweener::Kill(TweenId id) {
    if (auto* tween = Find(id)) tween->killed = true;
    if (!m_advancing) RemoveDead();
}

void Tweener::KillAll() {
    for (auto& tween : m_tweens) tween->killed = true;
    if (!m_advancing) RemoveDead();
}

bool Tweener::IsTweening(const void* target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [target](const auto& tween) {
        return tween->Live() && tween->target == target;
    });
}

bool Tweener::IsTweening(TweenId id) const {
    return Find(id) != nullptr;
}

void Tweener::Advance(float dt) {
    if (m_advancing) return;  // a completion that advances time would step tweens twice
    // Written this way to catch NaN too. A step of 0 still starts tweens that have no delay left.
    if (!(dt > 0)) dt = 0;
    m_advancing = true;
    // Tweens created by callbacks are appended and wait for the next Advance.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];  // the pointee stays put while the vector grows
        if (tween.Live()) Step(tween, dt);
    }
    m_advancing = false;
    RemoveDead();
}

void Tweener::Step(Tween& tween, float dt) {
    if (!tween.started) {
        if (dt < tween.delayLeft) {
            tween.delayLeft -= dt;
            return;
        }
        // Time beyond the delay goes into the first loop: 0.5 left and a step of 0.75 start the
        // tween 0.25 seconds in.
        dt -= tween.delayLeft;
        tween.delayLeft = 0;
        tween.started = true;
        if (tween.start) tween.apply = tween.start();
        tween.start = nullptr;
    }

    tween.elapsed += dt;
    bool last = false;
    float progress = 0;
    if (tween.duration > 0 && tween.elapsed < tween.duration) {
        progress = tween.elapsed / tween.duration;
    } else {
        // At least one loop is over; a repeat restarts from the start values.
        const double loopsOver =
            tween.duration > 0 ? std::floor(double(tween.elapsed) / tween.duration) : 1.0;
        // With duration 2, loops 3 and elapsed 5, two loops are over and three remain, so
        // loopsDone becomes 2 and progress 0.5. A zero duration counts one loop per step.
        if (tween.loops >= 0 && loopsOver >= tween.loops - tween.loopsDone) {
            last = true;
        } else {
            if (tween.loops >= 0) tween.loopsDone += static_cast<int>(loopsOver);
            tween.elapsed = tween.duration > 0 ? std::fmod(tween.elapsed, tween.duration) : 0;
            progress = tween.duration > 0 ? tween.elapsed / tween.duration : 0;
        }
    }

    // The last step bypasses the easing and applies a progress of exactly 1, however far the time
    // overshot.
    if (tween.apply) tween.apply(last ? 1.0f : Evaluate(tween.ease, progress));
    if (tween.onUpdate) tween.onUpdate();
    // A kill from inside the update cancels the completion too.
    if (!last || tween.killed) return;
    // Set before the callback, so inside it IsTweening no longer sees this tween and its handle
    // does nothing.
    tween.finished = true;
    if (tween.onComplete) tween.onComplete();
}

void Tweener::RemoveDead() {
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->Live(); });
}

// An unstarted tween with no delay left counts, since the next Advance starts it.
bool Tweener::IsAnimating() const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [](const auto& tween) {
        return tween->Live() && (tween->started || tween->delayLeft <= 0);
    });
}

std::optional<float> Tweener::SecondsUntilNextStart() const {
    std::optional<float> soonest;
    for (const auto& tween : m_tweens)
        if (tween->Live() && !tween->started && (!soonest || tween->delayLeft < *soonest))
            soonest = tween->delayLeft;
    return soonest;
}

std::size_t Tweener::Count() const {
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                                  [](const auto& tween) { return tween->Live(); }));
}

}  // namespace tp
