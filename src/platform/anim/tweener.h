// The tweener: animates element properties and plain values over time, with
// easings, delays, repeats, completion callbacks and delayed calls. Every tween
// is keyed by a target (an element, or whichever object owns it) so that an
// object can cancel all of its animations at once.
//
// Sequences are built the usual way: the next tween is created in the previous
// one's completion callback.
//
// Lifetime: a tween holds a reference to the element it animates (and, for
// MoveToElement, to the element it follows). Whoever destroys an element that
// may be animated kills its tweens first: Kill(&element).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/geometry.h"

namespace tp {

class Element;
class Tweener;

using TweenId = std::uint64_t;  // never 0

// Returned by every tween creation; its setters configure the tween before its
// first step. A handle of a tween that is over (or was killed) does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenId Id() const { return m_id; }

    TweenHandle& SetEase(Ease ease);
    // Waits this long before the tween starts (and captures its start values).
    TweenHandle& SetDelay(float seconds);
    // Runs the tween `count` times, each time from the start values; a negative
    // count repeats forever (the completion never runs). 0 and 1 both mean once.
    TweenHandle& SetLoops(int count);
    // Runs once, right after the last step of the last loop.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs after every step of the tween.
    TweenHandle& OnUpdate(std::function<void()> callback);

private:
    friend class Tweener;
    TweenHandle(Tweener* tweener, TweenId id) : m_tweener(tweener), m_id(id) {}

    Tweener* m_tweener = nullptr;
    TweenId m_id = 0;
};

class Tweener {
public:
    Tweener();
    ~Tweener();
    // Handles point at their tweener, so it stays where it was made.
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // ---- element tweens (the element is the target) -----------------------------
    // The world position of the element's pivot, to a point.
    TweenHandle MoveTo(Element& element, Vec2 worldPoint, float duration);
    // To another element's world position, followed as it moves.
    TweenHandle MoveToElement(Element& element, const Element& target, float duration);
    // Along the cubic Bézier curve through the four world points (the curve starts
    // at the first point, wherever the element was).
    TweenHandle MovePath(Element& element, std::array<Vec2, 4> worldPoints, float duration);
    TweenHandle LocalMoveX(Element& element, float x, float duration);
    TweenHandle ScaleTo(Element& element, Vec2 scale, float duration);
    TweenHandle ScaleX(Element& element, float x, float duration);
    // Rotation about the screen's normal. Angles interpolate as plain numbers:
    // 0 to 360 is a full turn.
    TweenHandle RotateTo(Element& element, float degrees, float duration);
    // The alpha of the image colour, of the text colour, of the opacity group;
    // the whole image colour. A missing component is left alone.
    TweenHandle FadeImage(Element& element, float alpha, float duration);
    TweenHandle FadeText(Element& element, float alpha, float duration);
    TweenHandle FadeGroup(Element& element, float alpha, float duration);
    TweenHandle ColorImage(Element& element, Color color, float duration);

    // ---- plain tweens -----------------------------------------------------------
    // A number from `from` to `to`, handed to onStep at every step.
    TweenHandle Value(const void* owner, float from, float to, float duration,
                      std::function<void(float)> onStep);
    // Calls `callback` once after `delay` seconds (a tween that does nothing but
    // complete).
    TweenHandle DelayedCall(const void* owner, float delay, std::function<void()> callback);

    // ---- control ----------------------------------------------------------------
    // Cancels without completing: the values stay where they are, no completion
    // runs. Safe at any time, from completions and updates too.
    void Kill(const void* target);
    void Kill(TweenId id);
    void KillAll();
    bool IsTweening(const void* target) const;
    bool IsTweening(TweenId id) const;

    // Steps every tween by dt seconds, in creation order; a completion runs right
    // after its tween's last step. Tweens created meanwhile take their first step
    // at the next Advance.
    void Advance(float dt);

    // For a back end that sleeps when idle: whether any tween is past its delay
    // (it changes something at every step), and else the seconds until the
    // soonest delayed one starts.
    bool IsAnimating() const;
    std::optional<float> SecondsUntilNextStart() const;
    std::size_t Count() const;  // live tweens

private:
    friend class TweenHandle;
    struct Tween;
    // Called when a tween starts: captures its start values and returns the
    // function that applies an eased progress between them.
    using Start = std::function<std::function<void(float)>()>;

    TweenHandle Add(const void* target, float duration, Start start);
    Tween* Find(TweenId id) const;
    void Step(Tween& tween, float dt);
    void RemoveDead();

    std::vector<std::unique_ptr<Tween>> m_tweens;  // in creation order, so by id
    TweenId m_nextId = 1;
    bool m_advancing = false;
};

}  // namespace tp
