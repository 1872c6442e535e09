// The frame loop: one call per frame runs input, the controllers' per-frame
// steps, due timers, due routines, tweens, layout and drawing, in that order,
// with the frame's time scaled by the global time scale. The back end pushes the
// frame's duration in and supplies the input, layout and draw passes as hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/routine.h"
#include "platform/anim/timers.h"
#include "platform/anim/tweener.h"

namespace tp {

class Element;

// The passes of a frame that belong to the back end and the element tree.
struct FrameHooks {
    std::function<void()> input;   // hit-test and deliver this frame's touches and keys
    std::function<void()> layout;  // layout groups re-arrange their children
    std::function<void()> draw;    // draw the tree, or nothing when headless
    // Makes the pictures of a screen about to be shown ready between frames, so
    // that its first frame does not wait for them; with `hiddenParts`, those of
    // the parts hidden inside it as well (a marker, an overlay that comes up
    // later). Nothing when headless.
    std::function<void(const Element& screen, bool hiddenParts)> prepare;
    // The same for pictures a screen will show that none of its elements
    // names yet (the faces of the cards still to be turned).
    std::function<void(const std::string& sprite)> prepareSprite;
};

class FrameLoop {
public:
    FrameHooks hooks;
    // Scales the time that steps, timers, routines and tweens see; 0 pauses them.
    // Negative and NaN count as 0.
    float timeScale = 1;

    // While the game is not in front (a minimised or hidden window, a hidden
    // page) no time passes for it: steps, timers, routines and tweens all wait,
    // and the time away is not caught up when it comes back.
    void SetInFront(bool inFront);
    bool InFront() const { return m_inFront; }

    Tweener tweens;
    Timers timers;
    Routines routines;

    // A per-frame step of a controller, called with the scaled frame duration.
    // Steps added during the step pass start with the next frame.
    void AddStep(const void* owner, std::function<void(float dt)> step);
    // Safe from inside a step.
    void RemoveSteps(const void* owner);

    // Runs one frame that took `unscaledDt` seconds (negative and NaN count as 0).
    void Frame(float unscaledDt);

    double Time() const { return m_time; }  // scaled seconds since start
    double UnscaledTime() const { return m_unscaledTime; }
    std::uint64_t FrameCount() const { return m_frameCount; }  // frames run so far

    // For a back end that sleeps when idle. IsAnimating: something changes at
    // every frame (a running tween, a routine waiting for the next frame), so
    // don't sleep. NextDeadline: on the UnscaledTime clock, when the next timer,
    // routine wait or delayed tween comes due; none when nothing waits or time is
    // paused.
    bool IsAnimating() const;
    std::optional<double> NextDeadline() const;

private:
    struct Step {
        const void* owner = nullptr;
        std::function<void(float)> step;
        bool removed = false;
    };

    float EffectiveScale() const { return m_inFront && timeScale > 0 ? timeScale : 0; }
    void RunSteps(float dt);

    std::vector<Step> m_steps;
    bool m_steppingSteps = false;
    double m_time = 0;
    double m_unscaledTime = 0;
    std::uint64_t m_frameCount = 0;
    bool m_inFront = true;
    bool m_backInFront = false;
};

}  // namespace tp
