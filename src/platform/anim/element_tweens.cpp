// The tweens of element properties: each captures its start value when the tween
// starts and sets the property from the eased progress at every step.
#include <utility>

#include "platform/anim/tweener.h"
#include "platform/ui/element.h"

namespace tp {
namespace {

using Apply = std::function<void(float)>;

// t is not clamped, so an OutBack value above 1 carries the result past the end: from 100 to 200
// at 1.1 gives 210.
float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Cubic curve from p[0] to p[3]; p[1] and p[2] pull it sideways and are generally not passed
// through. The weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 Bezier(const std::array<Vec2, 4>& p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) +
           p[3] * (t * t * t);
}

}  // namespace

// The outer lambda reads the start and returns the step function that holds it. Both keep a
// reference to the element, so it must stay alive for as long as either can run.
TweenHandle Tweener::MoveTo(Element& element, Vec2 worldPoint, float duration) {
    return Add(&element, duration, [&element, worldPoint]() -> Apply {
        const Vec2 from = element.WorldPosition();
        return [&element, from, worldPoint](float t) {
            element.SetWorldPosition(Lerp(from, worldPoint, t));
        };
    });
}

TweenHandle Tweener::MoveToElement(Element& element, const Element& target, float duration) {
    return Add(&element, duration, [&element, &target]() -> Apply {
        const Vec2 from = element.WorldPosition();
        return [&element, &target, from](float t) {
            // The target's position is read again at every step, so the element homes in on a
            // moving target. The target is held by reference and Add is given only the moving
            // element, so the caller must keep the target alive.
            element.SetWorldPosition(Lerp(from, target.WorldPosition(), t));
        };
    });
}

// No start position is read: the first step puts the element on the curve near worldPoints[0], so
// it jumps unless that point is where it already stands.
TweenHandle Tweener::MovePath(Element& element, std::array<Vec2, 4> worldPoints, float duration) {
    return Add(&element, duration, [&element, worldPoints]() -> Apply {
        return
            [&element, worldPoints](float t) { element.SetWorldPosition(Bezier(worldPoints, t)); };
    });
}

TweenHandle Tweener::LocalMoveX(Element& element, float x, float duration) {
    return Add(&element, duration, [&element, x]() -> Apply {
        const float from = element.LocalPosition().x;
        return [&element, from, x](float t) { element.SetLocalX(Mix(from, x, t)); };
    });
}

TweenHandle Tweener::ScaleTo(Element& element, Vec2 scale, float duration) {
    return Add(&element, duration, [&element, scale]() -> Apply {
        const Vec2 from = element.scale;
        return [&element, from, scale](float t) { element.scale = Lerp(from, scale, t); };
    });
}

// Writes x alone and leaves scale.y to others, whereas ScaleTo assigns both axes; if the two
// overlap on one element, the later write in a frame decides x.
TweenHandle Tweener::ScaleX(Element& element, float x, float duration) {
    return Add(&element, duration, [&element, x]() -> Apply {
        const float from = element.scale.x;
        return [&element, from, x](float t) { element.scale.x = Mix(from, x, t); };
    });
}

TweenHandle Tweener::RotateTo(Element& element, float degrees, float duration) {
    return Add(&element, duration, [&element, degrees]() -> Apply {
        const float from = element.rotation;
        // Degrees are mixed as plain numbers, with no shortest way round: 350 to 10 turns back
        // through 180.
        return [&element, from, degrees](float t) { element.rotation = Mix(from, degrees, t); };
    });
}

// The colour tweens look the component up at every step: it may be added or
// removed while the tween runs.
TweenHandle Tweener::FadeImage(Element& element, float alpha, float duration) {
    return Add(&element, duration, [&element, alpha]() -> Apply {
        // With no image at the start, from equals the target, so an image added midway takes the
        // final alpha at the next step instead of fading.
        const float from = element.image ? element.image->color.a : alpha;
        return [&element, from, alpha](float t) {
            if (element.image) element.image->color.a = Mix(from, alpha, t);
        };
    });
}

TweenHandle Tweener::FadeText(Element& element, float alpha, float duration) {
    return Add(&element, duration, [&element, alpha]() -> Apply {
        const float from = element.text ? element.text->color.a : alpha;
        return [&element, from, alpha](float t) {
            if (element.text) element.text->color.a = Mix(from, alpha, t);
        };
    });
}

TweenHandle Tweener::FadeGroup(Element& element, float alpha, float duration) {
    return Add(&element, duration, [&element, alpha]() -> Apply {
        const float from = element.group ? element.group->alpha : alpha;
        return [&element, from, alpha](float t) {
            if (element.group) element.group->alpha = Mix(from, alpha, t);
        };
    });
}

TweenHandle Tweener::ColorImage(Element& element, Color color, float duration) {
    return Add(&element, duration, [&element, color]() -> Apply {
        const Color from = element.image ? element.image->color : color;
        return [&element, from, color](float t) {
            // Assigns the whole colour, alpha included, so it overwrites what a FadeImage running
            // on the same element has set.
            if (element.image) element.image->color = Lerp(from, color, t);
        };
    });
}

}  // namespace tp
