// The standard easing polynomials and sine curves.
#include "platform/anim/easing.h"

#include <cmath>

namespace tp {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of OutBack: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;

float Cube(float x) {
    return x * x * x;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Both ends are answered before the switch, so landing on exactly 0 and 1 doesn't depend on
    // rounding in the sine and OutBack formulas.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5; t = 0.75 gives 1 - 2 * 0.0625 =
            // 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutBack: {
            const float u = t - 1;
            // u runs from -1 to 0, and the square outweighs the negative cube near the end: t =
            // 0.6 gives about 1.099.
            return 1 + (kBackOvershoot + 1) * Cube(u) + kBackOvershoot * u * u;
        }
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

}  // namespace tp
