// One frame, in the order the game relies on: a timer's effect is visible to a
// routine resumed in the same frame, and a tween started by either already
// advances in that frame.
#include "platform/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tp {

void FrameLoop::AddStep(const void* owner, std::function<void(float)> step) {
    m_steps.push_back({owner, std::move(step), false});
}

void FrameLoop::RemoveSteps(const void* owner) {
    for (auto& step : m_steps)
        if (step.owner == owner) step.removed = true;
    if (!m_steppingSteps) std::erase_if(m_steps, [](const Step& step) { return step.removed; });
}

// The first frame back in front may measure the whole time away: it counts as
// no time.
void FrameLoop::SetInFront(bool inFront) {
    if (inFront && !m_inFront) m_backInFront = true;
    m_inFront = inFront;
}

void FrameLoop::Frame(float unscaledDt) {
    if (!(unscaledDt > 0) || m_backInFront) unscaledDt = 0;
    m_backInFront = false;
    const float dt = unscaledDt * EffectiveScale();
    ++m_frameCount;
    m_unscaledTime += unscaledDt;
    m_time += dt;
    // Whatever is created during this frame counts from this frame's time.
    timers.SetNow(m_time);
    routines.SetClock(m_time, m_frameCount);

    if (hooks.input) hooks.input();
    RunSteps(dt);
    timers.Advance(m_time);
    routines.Resume(m_time, m_frameCount);
    tweens.Advance(dt);
    if (hooks.layout) hooks.layout();
    if (hooks.draw) hooks.draw();
}

void FrameLoop::RunSteps(float dt) {
    m_steppingSteps = true;
    // By index: a step may add steps, which may move the vector.
    const std::size_t count = m_steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_steps[i].removed) continue;
        // A copy, so that the step may remove itself while it runs.
        const auto step = m_steps[i].step;
        step(dt);
    }
    m_steppingSteps = false;
    std::erase_if(m_steps, [](const Step& step) { return step.removed; });
}

bool FrameLoop::IsAnimating() const {
    return tweens.IsAnimating() || routines.WaitsForFrame();
}

std::optional<double> FrameLoop::NextDeadline() const {
    const float scale = EffectiveScale();
    if (scale <= 0) return std::nullopt;
    std::optional<double> soonest;  // in scaled time
    auto consider = [&soonest](std::optional<double> due) {
        if (due && (!soonest || *due < *soonest)) soonest = due;
    };
    consider(timers.NextDue());
    consider(routines.NextWake());
    if (const auto wait = tweens.SecondsUntilNextStart()) consider(m_time + *wait);
    if (!soonest) return std::nullopt;
    return m_unscaledTime + std::max(0.0, *soonest - m_time) / scale;
}

}  // namespace tp
